/*
 * Connects a talking pet to its dialogue: the zone signals show or hide the bubble, dialogue()
 * passes the hero's money on before starting the talk, and listen() sorts the strings that come
 * back.
 */
#include "game/Mob/Lapiwifi/pet_talk.h"

#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"
#include "game/common/node_util.h"

namespace mir::game {

void PetTalk::ready() {
    util::connect_method(&owner_, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(&owner_, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    hud::set_node_visible(owner_.get_node_or_null("ZoneDialogue/Bulle"), false);
}

void PetTalk::dialogue() {
    SceneTree* tree = owner_.get_tree();
    if (!tree) return;
    const Global* g = Global::of(&owner_);
    // Set before the talk starts, so that the timeline can read it from its first line; without a
    // Global it is "0".
    tree->service<DialogSystem>().set_variable("Piece", std::to_string(g ? g->current_piece : 0));
    talker.dialogue();
}

void PetTalk::listen(const std::string& s) {
    if (s == "quit") {
        owner_.call("Fin_Dialogue");
    } else if (s == "donne_piece") {
        if (Global* g = Global::of(&owner_)) g->remove_piece();
    } else if (s == "donne_nom" && gives_name_) {
        // When gives_name_ is false, "donne_nom" falls through to the two branches below like an
        // unknown string.
        talker.donne_nom();
    } else if (!Talker::take_puce(owner_.get_tree(), s)) {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

void PetTalk::zone_entered(Node* body, bool entered) {
    if (body && body->is_in_group("player")) hud::set_node_visible(owner_.get_node_or_null("ZoneDialogue/Bulle"), entered);
}

}  // namespace mir::game
