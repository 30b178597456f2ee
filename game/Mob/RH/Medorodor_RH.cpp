/*
 * Plays Medorodor's reactions to letters, to the hero's approach and to his own dialogue. `impact`
 * marks a running flinch or catch: it is raised by the two letter methods, makes the dialogue zone
 * ignore the hero, and falls when the animation ends. `libre` is called by the director after the
 * last chip and again by the "cahier" signal; it records the release in the dialogue variables,
 * which `ready` reads on a later visit.
 */
#include "game/Mob/RH/Medorodor_RH.h"

#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Mob/talk_character.h"
#include "game/common/hud.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr const char* kLibre = "Medorodor/Libre";
}

void Medorodor_RH::ready() {
    talker.choose_timeline();
    SceneTree* tree = get_tree();
    // `libre` stores the number 1 and this reads it back as the text "1". Without a tree he counts
    // as not yet freed. The result decides about the notebook alone; `is_libre` is not set from
    // it.
    const bool freed_before = tree && tree->service<DialogSystem>().variables().text(kLibre) == "1";
    // A hero who won his notebook back here keeps it on later visits.
    if (Global* g = Global::of(this); g && !freed_before) g->set_cahier(false);
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    util::connect_method(this, "DialogArea", "body_exited", "_on_DialogArea_body_exited");
    talk::show_bubble(this, false);
    play("asssi");
}

void Medorodor_RH::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

// Called by name by an unreturned letter; `craquage` is its counterpart for a returned one.
void Medorodor_RH::lettre_recomandee() {
    impact = true;
    play("touche");
}

void Medorodor_RH::craquage() {
    impact = true;
    play("attrape_lettre");
}

void Medorodor_RH::libre() {
    is_libre = true;
    if (SceneTree* tree = get_tree()) tree->service<DialogSystem>().set_variable(kLibre, 1);
    play("renifle");
}

void Medorodor_RH::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // Other animations end without effect here, so "ouvre" and "renifle" neither send him back to
    // sitting nor touch `impact`.
    if (anim != "touche" && anim != "attrape_lettre") return;
    play("asssi");
    impact = false;
}

void Medorodor_RH::Dialogue() {
    // The HUD is hidden only if the talker reports that the dialogue did start; otherwise nothing
    // would bring it back.
    if (talker.start(talker.timeline)) hide_ui_elements();
}

void Medorodor_RH::Fin_Dialogue() {
    talk::close_dialog(get_tree());
    show_ui_elements();
}

void Medorodor_RH::dialog_listener(const std::string& s) {
    if (s == "fin") {
        BravoMenu();
    } else if (s == "quit") {
        Fin_Dialogue();
    } else if (s == "cahier") {
        if (Global* g = Global::of(this)) g->set_cahier(true);
        // After the last chip he is already free, so this call only writes the same values again
        // and restarts "renifle".
        libre();
    } else if (!Talker::take_puce(get_tree(), s)) {
        talker.take_letter(s);
    }
    talker.envoie_lettre();
}

// Unlike `Fin_Dialogue`, this does not close the dialogue; it unpauses the tree and restores the
// HUD.
void Medorodor_RH::quit() {
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
    show_ui_elements();
}

void Medorodor_RH::BravoMenu() { talk::open_stage_report(*this, report_); }

void Medorodor_RH::hide_ui_elements() {
    hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::four_elements(), false);
}

// Also sends `talk::to_idle`, so `Fin_Dialogue`, `quit` and leaving the DialogArea share one way
// back to normal play.
void Medorodor_RH::show_ui_elements() {
    talk::to_idle(get_tree());
    hud::set_visible_by_path(get_tree(), talker.usine_choice, hud::four_elements(), true);
}

void Medorodor_RH::_on_ZoneDialogue_body_entered(Node* body) {
    // During a flinch or a catch the hero's arrival is ignored, which keeps "ouvre" from cutting
    // the animation short.
    if (!talk::is_player(body) || impact) return;
    talk::show_bubble(this, true);
    // Once freed he still shows the bubble, but his pose is left alone.
    if (!is_libre) play("ouvre");
}

void Medorodor_RH::_on_ZoneDialogue_body_exited(Node* body) {
    if (!talk::is_player(body) || impact) return;
    talk::show_bubble(this, false);
    if (!is_libre) play("asssi");
}

void Medorodor_RH::_on_DialogArea_body_exited(Node* body) {
    if (!talk::is_player(body)) return;
    show_ui_elements();
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
}

void Bonome_Papier::ready() {
    // `anim` is read only here, so it must be set before the node is ready.
    if (anim) util::play_animation(this, "AnimationPlayer", "vol");
}

MIR_REGISTER_SCRIPT(Medorodor_RH, "Mob/RH/Medorodor_RH") {
    register_talker_properties(c);
    c.property("is_libre", &Medorodor_RH::is_libre);
    c.property("impact", &Medorodor_RH::impact);
    // The spelling, with a single "m", must match the one the letter tests with `has_method`;
    // otherwise the letter would pass him without a flinch.
    c.method("lettre_recomandee", &Medorodor_RH::lettre_recomandee);
    c.method("craquage", &Medorodor_RH::craquage);
    c.method("libre", &Medorodor_RH::libre);
    c.method("Dialogue", &Medorodor_RH::Dialogue);
    c.method("Fin_Dialogue", &Medorodor_RH::Fin_Dialogue);
    c.method("dialog_listener", &Medorodor_RH::dialog_listener);
    c.method("envoie_lettre", &Medorodor_RH::envoie_lettre);
    c.method("quit", &Medorodor_RH::quit);
    c.method("BravoMenu", &Medorodor_RH::BravoMenu);
    c.method("hide_ui_elements", &Medorodor_RH::hide_ui_elements);
    c.method("show_ui_elements", &Medorodor_RH::show_ui_elements);
    c.method("_on_AnimationPlayer_animation_finished", &Medorodor_RH::_on_AnimationPlayer_animation_finished);
    c.method("_on_ZoneDialogue_body_entered", &Medorodor_RH::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Medorodor_RH::_on_ZoneDialogue_body_exited);
    c.method("_on_DialogArea_body_exited", &Medorodor_RH::_on_DialogArea_body_exited);
}

MIR_REGISTER_SCRIPT(Bonome_Papier, "Mob/RH/Bonome_Papier") { c.property("anim", &Bonome_Papier::anim).exported(); }

}  // namespace mir::game
