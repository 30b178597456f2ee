/*
 * Runs a conversation on top of a control drone and turns its answers into actions. The base class
 * reports events through the on_... hooks: they arm `DialogShoot`, open the dialog when the hero
 * is spared, and end a discharge. The timeline answers through dialog_listener(), which closes the
 * dialog and either starts a timer or sends the drone after the hero. The timer's timeout then
 * leads to tir() or BOOM(), so the dialog is over before the discharge or the explosion begins.
 */
#include "game/Mob/Drone_Dial.h"

#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

const FollowerKind Drone_Dial::row{.speed = 100,
                                   .vertical_offset = 64,
                                   .hold_radius = 0,
                                   .shock_chance = 0.1,
                                   .takes_car = false,
                                   .contact_hides_sprite = true,
                                   .spark_flash = false,
                                   .spark_end = "vide",
                                   .control_sound_at_start = false,
                                   .contact_groups = drone_groups::kWithSmiley};

Drone_Dial::Drone_Dial() : ControlDrone(row), talker(*this, names::kDroneTimeline, 10) {}

void Drone_Dial::ready() {
    ControlDrone::ready();
    util::report_missing(this, {"ZoneElec", "TimerEclair2", "TimerChargeBoom"});
    util::connect_method(this, "ZoneTir", "body_exited", "_on_ZoneTir_body_exited");
    util::connect_method(this, "ZoneElec", "body_entered", "_on_ZoneElec_body_entered");
    util::connect_method(this, "TimerEclair2", "timeout", "_on_TimerEclair2_timeout");
    util::connect_method(this, "TimerChargeBoom", "timeout", "_on_TimerChargeBoom_timeout");
    // The shapes may be enabled in the scene; the zone must be harmless until tir() switches it
    // on.
    set_elec(false);
}

// Flag and shapes change together here; the contact handler reads the flag, so shapes alone do not
// make the zone live.
void Drone_Dial::set_elec(bool on) {
    elec_on = on;
    mech::set_shapes_enabled(get_node_or_null("ZoneElec"), on);
}

void Drone_Dial::start_timer(const char* name) {
    if (auto* t = get_node_as<Timer>(name)) t->start();
}

// The flag is spent before the dialog opens, so one taking of control gives one dialog at most;
// later spared entries do nothing until control is taken again.
void Drone_Dial::on_spared() {
    if (!DialogShoot) return;
    DialogShoot = false;
    Dialogue();
}

void Drone_Dial::Dialogue() {
    if (exploding() || !get_tree()) return;
    Verifie_nom();
    talker.dialogue();
}

// Letters are tried first, and a string taken as a letter is not read as a command. "fugitif" is
// the one command that leaves the dialog open, so the hero can still choose how it ends. The
// letters are sent out after every string, commands included.
void Drone_Dial::dialog_listener(const std::string& s) {
    if (exploding()) return;
    if (!talker.take_letter(s)) {
        if (s == "quit") {
            Fin_Dialogue();
        } else if (s == "tir") {
            Fin_Dialogue();
            start_timer("TimerEclair2");
        } else if (s == "boom") {
            Fin_Dialogue();
            start_timer("TimerChargeBoom");
        } else if (s == "chasse") {
            Fin_Dialogue();
            follow_player();
        } else if (s == "fugitif") {
            Nom_Fugitif();
        }
    }
    talker.envoie_lettre();
}

void Drone_Dial::Nom_Fugitif() { Talker::store_fugitive(get_tree()); }

void Drone_Dial::Verifie_nom() { Talker::check_fugitive(get_tree()); }

void Drone_Dial::_on_TimerEclair2_timeout() {
    // Stopped by hand so that a repeating timer still gives one discharge for one "tir" answer.
    if (auto* t = get_node_as<Timer>("TimerEclair2")) t->stop();
    tir();
}

// Opens the shock window. It closes at the first victim or, if nobody is hit, in on_spark_end(),
// so spark() has to follow set_elec(true).
void Drone_Dial::tir() {
    if (exploding()) return;
    set_elec(true);
    spark();
    if (SceneTree* tree = get_tree()) tree->service<DialogSystem>().change_timeline(DialogSystem::kIdleTimeline);
    if (Global* g = Global::of(this)) g->show_ui_elements();
}

void Drone_Dial::_on_ZoneElec_body_entered(Node* body) {
    if (exploding() || !elec_on || !body || !body->has_method("electrocute")) return;
    body->call("electrocute");
    // Cleared directly, ahead of the shapes, so that a second body arriving meanwhile is refused
    // by the test above.
    elec_on = false;
    mech::set_shapes_enabled(get_node_or_null("ZoneElec"), false, true);
}

void Drone_Dial::_on_ZoneTir_body_exited(Node* body) {
    if (exploding() || !body || !body->is_in_group("player")) return;
    // Leaving the zone also disarms a dialog that has not opened yet; it takes a new control to
    // arm it.
    DialogShoot = false;
    Fin_Dialogue();  // which shows the HUD again
}

// Puts the drone back into plain flight and shuts the zone even when the discharge met nobody.
void Drone_Dial::on_spark_end() {
    util::play_animation(this, "eclair", "vide");
    util::set_shown(this, "eclair", false);
    set_elec(false);
    util::play_sound(this, "Son_Vol");
    play("vol");
}

MIR_REGISTER_SCRIPT(Drone_Dial, "Mob/Drone_Dial") {
    // The value lives in `talker`, not in the drone, so it needs accessors instead of a member
    // pointer.
    c.property(
         "dialog_start", [](const Drone_Dial& d) { return d.talker.dialog_start; },
         [](Drone_Dial& d, const Value& v) { d.talker.dialog_start = v.as_string(); }, Value::Type::String)
        .exported();
    c.property("DialogShoot", &Drone_Dial::DialogShoot);
    c.method("Dialogue", &Drone_Dial::Dialogue);
    c.method("Fin_Dialogue", &Drone_Dial::Fin_Dialogue);
    c.method("dialog_listener", &Drone_Dial::dialog_listener);
    c.method("Nom_Fugitif", &Drone_Dial::Nom_Fugitif);
    c.method("Verifie_nom", &Drone_Dial::Verifie_nom);
    c.method("tir", &Drone_Dial::tir);
    c.method("_on_ZoneTir_body_exited", &Drone_Dial::_on_ZoneTir_body_exited);
    c.method("_on_ZoneElec_body_entered", &Drone_Dial::_on_ZoneElec_body_entered);
    c.method("_on_TimerEclair2_timeout", &Drone_Dial::_on_TimerEclair2_timeout);
    c.method("_on_TimerChargeBoom_timeout", &Drone_Dial::_on_TimerChargeBoom_timeout);
}

}  // namespace mir::game
