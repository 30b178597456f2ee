/*
 * Runs a character who can be talked to while `Mario_visible` is set. apparition() and
 * disparition() switch that flag together with the picture, and the zone handlers ignore bodies
 * while it is off. Dialogue() opens the conversation and hides the HUD; its strings arrive in
 * dialog_listener(), which ends the talk, sends him away or passes chips and letters on.
 */
#include "game/Mob/Mario.h"

#include "engine/physics/collision_object_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/talk_character.h"
#include "game/common/hud.h"
#include "game/common/node_util.h"

namespace mir::game {

void Mario::ready() {
    talker.choose_timeline();
    // Copied after choose_timeline(), so that Dialogue() starts from the timeline in force once
    // that call is done.
    talker.dialog_start = talker.timeline;
    util::set_shown(this, "Mario", false);
    util::play_animation(this, "AnimationPlayer", "RESET");
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    talk::show_bubble(this, false);
}

void Mario::apparition() {
    Mario_visible = true;
    util::set_shown(this, "Mario", true);
    util::play_animation(this, "AnimationPlayer", "idle");
}

void Mario::disparition() {
    Mario_visible = false;
    util::set_shown(this, "Mario", false);
    util::play_animation(this, "AnimationPlayer", "RESET");
    talk::show_bubble(this, false);
    if (auto* shape = get_node_as<CollisionShape2D>("CollisionShape2D")) shape->set_disabled(true);
}

void Mario::Dialogue() {
    // A refused start leaves the HUD as it is, since no ending would follow to show it again.
    if (!talker.start(talker.dialog_start)) return;
    hide_ui_elements();
}

void Mario::Fin_Dialogue() {
    talk::close_dialog(get_tree());
    show_ui_elements();
}

void Mario::dialog_listener(const std::string& s) {
    if (s == "quit") {
        Fin_Dialogue();
    } else if (s == "invisible") {
        // The disappearance waits until the current call is over. It holds a NodeRef instead of
        // `this`, and the cast skips the work if the reference no longer yields a Mario by then.
        NodeRef self(this);
        if (SceneTree* tree = get_tree())
            tree->call_deferred([self] {
                if (auto* m = dynamic_cast<Mario*>(self.get())) m->disparition();
            });
    } else if (!Talker::take_puce(get_tree(), s)) {
        // Chips get the first look at a string; what they do not take is tried as a letter.
        talker.take_letter(s);
    }
    // Runs after every string, "quit" and "invisible" included.
    talker.envoie_lettre();
}

void Mario::hide_ui_elements() {
    hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::three_elements(), false);
}

void Mario::show_ui_elements() {
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
    talk::to_idle(get_tree());
    hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::three_elements(), true);
}

void Mario::_on_ZoneDialogue_body_entered(Node* body) {
    if (Mario_visible && talk::is_player(body)) talk::show_bubble(this, true);
}

void Mario::_on_ZoneDialogue_body_exited(Node* body) {
    // After disparition() this returns early, which is fine for the bubble because it was hidden
    // there.
    if (!Mario_visible || !talk::is_player(body)) return;
    talk::show_bubble(this, false);
    // Walking away restores the game and the HUD without asking whether a dialogue was open.
    show_ui_elements();
}

MIR_REGISTER_SCRIPT(Mario, "Mob/Mario") {
    register_talker_properties(c);
    c.property("Mario_visible", &Mario::Mario_visible);
    c.method("apparition", &Mario::apparition);
    c.method("disparition", &Mario::disparition);
    c.method("Dialogue", &Mario::Dialogue);
    c.method("Fin_Dialogue", &Mario::Fin_Dialogue);
    c.method("dialog_listener", &Mario::dialog_listener);
    c.method("envoie_lettre", &Mario::envoie_lettre);
    c.method("hide_ui_elements", &Mario::hide_ui_elements);
    c.method("show_ui_elements", &Mario::show_ui_elements);
    c.method("_on_ZoneDialogue_body_entered", &Mario::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Mario::_on_ZoneDialogue_body_exited);
}

}  // namespace mir::game
