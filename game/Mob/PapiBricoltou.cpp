/*
 * Runs a talking character through a zone and a dialog listener. Entering the zone shows the
 * bubble, dialog signals reach dialog_listener(), and leaving hides the bubble and hands the scene
 * tree to talk::to_idle(). PapiBricoltou_V2 shares the listener but changes its effect through the
 * virtual Fin_Dialogue() and can_finish().
 */
#include "game/Mob/PapiBricoltou.h"

#include "game/Global/Global.h"
#include "game/Mob/talk_character.h"
#include "game/common/node_util.h"

namespace mir::game {

void PapiBricoltou::ready() {
    talker.choose_timeline();
    util::play_animation(this, "AnimationPlayer", "bricole");
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    talk::show_bubble(this, false);
}

void PapiBricoltou::Dialogue() {
    if (!fini_dialogue) talker.dialogue();
}

void PapiBricoltou::Fin_Dialogue() { talker.fin_dialogue(); }

void PapiBricoltou::dialog_listener(const std::string& s) {
    // The call is virtual, so "quit" ends the dialog through talker here and through
    // talk::end_dialog() in PapiBricoltou_V2. There can_finish() is false, so "fini_de_causer"
    // falls through to take_common() and fini_dialogue stays unset.
    if (s == "quit") Fin_Dialogue();
    else if (s == "fini_de_causer" && can_finish()) fini_dialogue = true;
    else talk::take_common(*this, talker, s);
    talker.envoie_lettre();
}

void PapiBricoltou::CadeauRadioCassette() {
    if (Global* g = Global::of(this)) g->set_radiocassette(true);
}

void PapiBricoltou::_on_ZoneDialogue_body_entered(Node* body) {
    if (talk::is_player(body) && !fini_dialogue) talk::show_bubble(this, true);
}

void PapiBricoltou::_on_ZoneDialogue_body_exited(Node* body) {
    if (!talk::is_player(body)) return;
    talk::show_bubble(this, false);
    talk::to_idle(get_tree());
}

void PapiBricoltou_V2::Fin_Dialogue() { talk::end_dialog(*this); }

void PapiBricoltou_V2::_on_ZoneDialogue_body_entered(Node* body) {
    if (talk::is_player(body)) talk::show_bubble(this, true);
}

void PapiBricoltou_V2::_on_ZoneDialogue_body_exited(Node* body) {
    // The base method makes the same test but cannot report its result, so without this one any
    // other body leaving the zone would bring the HUD back.
    if (!talk::is_player(body)) return;
    PapiBricoltou::_on_ZoneDialogue_body_exited(body);
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

template <class T>
void register_handyman(ClassBuilder<T>& c) {
    register_talker_properties(c);
    c.method("Dialogue", &T::Dialogue);
    c.method("Fin_Dialogue", &T::Fin_Dialogue);
    c.method("dialog_listener", &T::dialog_listener);
    c.method("CadeauRadioCassette", &T::CadeauRadioCassette);
    c.method("envoie_lettre", &T::envoie_lettre);
    c.method("_on_ZoneDialogue_body_entered", &T::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &T::_on_ZoneDialogue_body_exited);
}

MIR_REGISTER_SCRIPT(PapiBricoltou, "Mob/PapiBricoltou") {
    register_handyman(c);
    c.property("fini_dialogue", &PapiBricoltou::fini_dialogue);
}

MIR_REGISTER_SCRIPT(PapiBricoltou_V2, "Mob/PapiBricoltou_V2") { register_handyman(c); }

}  // namespace mir::game
