/*
 * Joins the state walker to the talk member: `ready` sets up the walker before the talk, and the
 * hero's exit from the dialog area ends the conversation.
 */
#include "game/Mob/Lapiwifi/Lapiwifi_gentil_dial.h"

#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

const StateKind Lapiwifi_gentil_dial::kKind{
    .family = StateKind::Family::Gentle, .squash_sound = true, .answers_water = true};

void Lapiwifi_gentil_dial::ready() {
    StateWalker::ready();
    talk.ready();
    util::connect_method(this, "DialogArea", "body_exited", "_on_DialogArea_body_exited");
}

void Lapiwifi_gentil_dial::Content() { current_enemy.replace(*this, names::kOldTalkingPet); }

void Lapiwifi_gentil_dial::_on_DialogArea_body_exited(Node* body) {
    // Walking away ends the talk; the bubble and "Mecanique/DialogueEnCours" stay as they are.
    if (!pets::is_player(body)) return;
    SceneTree* tree = get_tree();
    // Ending the talk needs only the tree; the interface elements come back only if a `Global` is
    // found.
    Talker::end_to_idle(tree);
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

// The shared helpers register the water and talk methods; the two listed here are this class's
// own.
MIR_REGISTER_SCRIPT(Lapiwifi_gentil_dial, "Mob/Lapiwifi_gentil_dial") {
    register_state_water(c);
    register_pet_talk(c);
    c.method("Content", &Lapiwifi_gentil_dial::Content);
    c.method("_on_DialogArea_body_exited", &Lapiwifi_gentil_dial::_on_DialogArea_body_exited);
}

}  // namespace mir::game
