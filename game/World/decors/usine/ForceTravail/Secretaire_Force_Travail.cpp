/*
 * Drives the secretary's talk. `physics_process()` starts it through `Dialogue()`, the strings of
 * the talk come to `dialog_listener()`, and these set the mission on the lifts, lift the pause or
 * end the talk. `hero_in_zone`, kept by the two zone handlers, decides whether "up" may start a
 * talk. The timeline is chosen in `enter_tree()`, before any of this can run.
 */
#include "game/World/decors/usine/ForceTravail/Secretaire_Force_Travail.h"

#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/hud.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
bool hero(const Node* b) { return b && b->is_in_group("player"); }
}  // namespace

void Secretaire_Force_Travail::ready() {
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    util::play_animation(this, "AnimationPlayer", "travail");
    Global* g = Global::of(this);
    util::set_shown(this, "TitreAnglais", g && g->detect_language() != "FR");
    util::play_sound(this, "Son");
    util::loop_sounds(this, {"Son"});
}

void Secretaire_Force_Travail::physics_process(double /*dt*/) {
    auto* a = get_node_as<Sprite>("SecretaireForceTravail");
    auto* b = get_node_as<Sprite>("SecretaireForceTravail2");
    // Copied on each physics tick, so the second sprite follows the first without an animation of
    // its own.
    if (a && b) b->set_frame(a->get_frame());
    // Until the item pad can put the hero's mouth in his hand, "up" in the talk zone talks.
    SceneTree* tree = get_tree();
    // The constructor makes this node run during a pause as well, so the pause has to be tested
    // here. The dialog test keeps a new "up" from starting a talk over a running one.
    if (hero_in_zone && tree && !tree->is_paused() && !Talker::dialog_running(tree) &&
        Input::of(*tree).is_action_just_pressed("up"))
        Dialogue();
}

void Secretaire_Force_Travail::Dialogue() {
    SceneTree* tree = get_tree();
    // When the talker refuses to start, the variable and the interface are left as they were.
    if (!tree || !talker.start(talker.timeline)) return;
    Global* g = Global::of(this);
    // "Piece" gives the talk the hero's current coin count as the run state holds it, or 0 without
    // a run state.
    tree->service<DialogSystem>().set_variable("Piece", g ? g->current_piece : int64_t(0));
    if (g) g->hide_ui_elements();
}

void Secretaire_Force_Travail::dialog_listener(const std::string& s) {
    SceneTree* tree = get_tree();
    // The length is tested before s[7] is read. "mission3" gives the caption " MISSION 3" and the
    // destination "Usine_Travail_3"; "mission5" and "mission12" fail the test and go on to the
    // cases below.
    if (s.size() == 8 && s.rfind("mission", 0) == 0 && s[7] >= '1' && s[7] <= '4') {
        util::set_caption(this, "Label_Mission", std::string(" MISSION ") + s[7]);
        const std::string where = std::string("Usine_Travail_") + s[7];
        // Lifts are reached by group and method name, so a member without `set_destination` is
        // skipped and this class needs no link to the lift's type.
        for (const NodeRef& lift : util::group_members(tree, "mission_travail"))
            util::call_if_has(lift.get(), "set_destination", {where});
    } else if (s == "quit") {
        Fin_Dialogue();
    } else if (s == "pause_stop") {
        if (tree) tree->set_pause(false);
    } else if (!Talker::take_puce(tree, s)) {
        talker.take_letter(s);
    }
    // Reached from each branch above, so the letter is sent after a mission or "quit" string too.
    talker.envoie_lettre();
}

// Puts the game back in its normal state: pause lifted, idle timeline, interface shown.
void Secretaire_Force_Travail::quit() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    tree->set_pause(false);
    tree->service<DialogSystem>().change_timeline(DialogSystem::kIdleTimeline);
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

void Secretaire_Force_Travail::_on_ZoneDialogue_body_entered(Node* body) {
    if (!hero(body)) return;
    hero_in_zone = true;
    hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), true);
}

void Secretaire_Force_Travail::_on_ZoneDialogue_body_exited(Node* body) {
    if (!hero(body)) return;
    hero_in_zone = false;
    hud::set_node_visible(get_node_or_null("ZoneDialogue/Bulle"), false);
    // Walking away drops the talk by going back to the idle timeline, and brings back the
    // interface that `Dialogue()` hid.
    if (SceneTree* tree = get_tree()) tree->service<DialogSystem>().change_timeline(DialogSystem::kIdleTimeline);
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

MIR_REGISTER_SCRIPT(Secretaire_Force_Travail, "World/decors/usine/ForceTravail/Secretaire_Force_Travail") {
    register_talker_properties(c);
    c.method("Dialogue", &Secretaire_Force_Travail::Dialogue);
    c.method("dialog_listener", &Secretaire_Force_Travail::dialog_listener);
    c.method("Fin_Dialogue", &Secretaire_Force_Travail::Fin_Dialogue);
    c.method("quit", &Secretaire_Force_Travail::quit);
    c.method("_on_ZoneDialogue_body_entered", &Secretaire_Force_Travail::_on_ZoneDialogue_body_entered);
    c.method("_on_ZoneDialogue_body_exited", &Secretaire_Force_Travail::_on_ZoneDialogue_body_exited);
}

}  // namespace mir::game
