/*
 * Connects a talking character to his zone, his animations and the HUD. The zone just shows or
 * hides the bubble, while the conversation runs in `talker` and its strings come back through
 * dialog_listener(). The fall is independent of the talk: tombe() starts an animation whose end
 * starts the next, and neither changes the dialogue.
 */
#include "game/Mob/Lucien.h"

#include "game/Global/Global.h"
#include "game/Mob/talk_character.h"
#include "game/common/node_util.h"

namespace mir::game {

void Lucien::ready() {
    util::play_animation(this, "AnimationPlayer", "RESET");
    talker.choose_timeline();
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    talk::show_bubble(this, false);
}

void Lucien::tombe() { util::play_animation(this, "AnimationPlayer", "tombe"); }

void Lucien::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // Other animations have no successor here, so "fume" is not started again by this handler.
    if (anim == "tombe") util::play_animation(this, "AnimationPlayer", "fume");
}

void Lucien::dialog_listener(const std::string& s) {
    // Any other string is ignored.
    if (s == "quit") Fin_Dialogue();
}

void Lucien::hide_ui_elements() {
    if (Global* g = Global::of(this)) g->hide_ui_elements();
}

void Lucien::show_ui_elements() {
    // The dialogue goes back to idle even when no Global exists to bring the HUD back.
    talk::to_idle(get_tree());
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

void Lucien::_on_ZoneDialogue_body_entered(Node* body) {
    if (talk::is_player(body)) talk::show_bubble(this, true);
}

void Lucien::_on_ZoneDialogue_body_exited(Node* body) {
    // Leaving hides the bubble without ending a dialogue under way.
    if (talk::is_player(body)) talk::show_bubble(this, false);
}

MIR_REGISTER_SCRIPT(Lucien, "Mob/Lucien") {
    register_talker_properties(c);
    c.method("tombe", &Lucien::tombe);
    c.method("Dialogue", &Lucien::Dialogue);
    c.method("Fin_Dialogue", &Lucien::Fin_Dialogue);
    c.method("dialog_listener", &Lucien::dialog_listener);
    c.method("hide_ui_elements", &Lucien::hide_ui_elements);
    c.method("show_ui_elements", &Lucien::show_ui_elements);
    c.method("_on_AnimationPlayer_animation_finished", &Lucien::_on_AnimationPlayer_animation_finished);
    c.method("_on_ZoneDialogue_body_entered", &Lucien::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Lucien::_on_ZoneDialogue_body_exited);
}

}  // namespace mir::game
