/*
 * Drives the hero's bicycles with one shared frame: read the actions, change the gear, turn the
 * wheels, then set sound and animation speed. `ya_ti_un_pilote` is the switch for all of it;
 * `Pilotage()` sets it, and `SortieVoiture()` and `accident_de_la_route()` clear it and put a hero
 * back. What differs between the forms comes from the constant row handed to the constructor. The
 * wheels, sounds, camera and hero creation come from `VehicleCore`.
 */
#include "game/Objects/Vehicules/Bicycle.h"

#include "engine/core/log.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

constexpr const char* kRide = "SonRoule";
constexpr const char* kRide2 = "SonRoule2";
constexpr const char* kBrake = "SonFrein";
constexpr const char* kBell = "SonSonnette";
constexpr const char* kRider = "MirdolanCycliste";

// clang-format off
constexpr BikeForm kPlaced{.spin_limit = 60, .gear_start = 0.1, .gear_growth = 1.05, .gear_on_boarding = 0,
                           .board_group = "velo", .joins_player = true, .jump_flags = true, .right_wins = false,
                           .plain = false, .ride_anim = "pilotagedroite"};
// Differs from the placed form only in the gear that boarding sets: 0.1 here, while the placed one
// keeps the gear it had.
constexpr BikeForm kRidden{.spin_limit = 60, .gear_start = 0.1, .gear_growth = 1.05, .gear_on_boarding = 0.1,
                           .board_group = "velo", .joins_player = true, .jump_flags = true, .right_wins = false,
                           .plain = false, .ride_anim = "pilotagedroite"};
constexpr BikeForm kOlder{.spin_limit = 40, .gear_start = 1.1, .gear_growth = 1.1, .gear_on_boarding = 1.1,
                          .board_group = "vehicule", .joins_player = false, .jump_flags = false, .right_wins = true,
                          .plain = true, .ride_anim = "pilotage"};
// clang-format on

}  // namespace

// Keeps a reference to the row, not a copy, so the row must outlive the bicycle; the constants
// above do.
Bicycle::Bicycle(const BikeForm& form) : form_(form) {
    vitesse = kDrive;
    vitesse_max = form.spin_limit;
    boite_vitesse = form.gear_start;
    acceleration_rate = form.gear_growth;
    brake_power = 0.9;
}

void Bicycle::ready() {
    play_anim("vide");
    ya_ti_un_pilote = false;
    take_wheels("roue_velo", true, true);
    loop_sounds({kRide, kRide2, kBrake});
    util::on_signal(this, "TimerEjecte", "timeout", [this] { _on_TimerEjecte_timeout(); });
    util::on_signal(this, "TimerDerape", "timeout", [this] { _on_TimerDerape_timeout(); });
}

// ---- the physics frame -----------------------------------------------------------------------

void Bicycle::physics_process(double) {
    // Once `descative()` has run, nothing below may touch the bicycle again, not even the tether.
    if (vassfairesupprimer) return;
    if (ya_ti_un_pilote) wake();
    // When getting off ends the ride, the remaining steps must not run: `sound_step()` would show
    // the rider again.
    if (ya_ti_un_pilote && input_step()) {
        gear_step();
        drive_step();
        sound_step();
    }
    // Applied with or without a rider, so a parked bicycle is held together too.
    tether(kMaxDisplacement);
}

bool Bicycle::input_step() {
    is_accelerating = held("action");
    is_braking = held("right_item");
    if (released("right")) {
        play_anim("pilotagedroite_stop");
        jump_avant = false;
    }
    if (released("left")) {
        play_anim("pilotagegauche_stop");
        jump_arriere = false;
    }
    if (held("left_item")) {
        play_anim("vide");
        ya_ti_un_pilote = false;
        // `SortieVoiture()` does not hide the rider node itself, so it is done here.
        show_child(kRider, false);
        leave_rider_groups();
        SortieVoiture();
        return false;
    }
    // `TimerJump` is the pause between jumps: holding the button jumps again each time it has run
    // out.
    if (held("jump") && !running("TimerJump")) jump();
    return true;
}

void Bicycle::gear_step() {
    // Growth is compounded per frame: from 0.1 at 1.05, about 48 frames of pedalling bring the
    // gear past 1, within the limits of `clamp_gear()`.
    if (is_accelerating) boite_vitesse *= acceleration_rate;
    if (is_braking) {
        // With a `brake_power` of 0.9 one braking frame leaves a tenth of the gear: 1 becomes 0.1,
        // then 0.01 before clamping.
        boite_vitesse *= 1.0 - brake_power;
        if (!sound_playing(kBrake)) sound_play(kBrake);
    } else {
        sound_stop(kBrake);
    }
    clamp_gear();
}

void Bicycle::sparks() {
    auto* ray = get_node_as<RayCast2D>("RaySol");
    // Sparks fly only while the ray touches something; without a ray they are off.
    if (auto* p = get_node_as<CPUParticles2D>("Etincelles")) p->set_emitting(ray && ray->is_colliding());
}

void Bicycle::drive_right() {
    sparks();
    // The sign is the reverse of the car's, where driving right sets +1. The lean in
    // `drive_step()` depends on it.
    sens = -1;
    play_anim("pilotagedroite");
    drive(vitesse_max, vitesse * kStep * boite_vitesse);
}

void Bicycle::drive_left() {
    sparks();
    sens = 1;
    play_anim("pilotagegauche");
    drive(-vitesse_max, -vitesse * kStep * boite_vitesse);
}

void Bicycle::drive_step() {
    // Uses the direction of the last drive, so before the first one `sens` is 0 and there is no
    // lean.
    if (held("down") && sens != 0) apply_torque_impulse(double(sens) * kLean * kStep);
    const bool right = held("right");
    // In forms without `right_wins`, holding both directions runs both drives, and the left one,
    // coming last, decides `sens` and the animation.
    const bool left = held("left") && !(form_.right_wins && right);
    if (right) drive_right();
    if (form_.jump_flags) jump_avant = right;
    if (left) drive_left();
    if (form_.jump_flags) jump_arriere = left;
}

// Speed 200 counts as 1. At rest the pitch is 0.08 and the animation speed 0.5; at 100 they are
// 2.33 and 2.25, at 200 they are 4.58 and 4.
void Bicycle::sound_step() {
    show_child(kRider, true);
    const double n = calculate_vehicle_speed() / 200.0;
    sound_pitch(kRide, 0.08 + 4.5 * n);
    sound_pitch(kRide2, 0.08 + 4.5 * n);
    set_anim_speed(0.5 + 3.5 * n);
}

void Bicycle::jump() {
    Vector2 j{0, kJump.y};
    // Backward is tested first, so with both flags set the jump goes left.
    if (jump_arriere) j.x = -kJump.x;
    else if (jump_avant) j.x = kJump.x;
    apply_impulse({}, j);
    start_timer("TimerJump");
}

// ---- boarding, getting off, accidents --------------------------------------------------------

void Bicycle::leave_rider_groups() {
    remove_from_group("velo_player");
    remove_from_group("player");
}

// Leaving the boarding group keeps the bicycle from being boarded again while it is ridden. The
// older form skips this and stays in its group until `SortieVoiture()`.
void Bicycle::Pilotage() {
    if (!form_.plain) {
        remove_from_group(form_.board_group);
        set_vehicle_mode(true);
    }
    if (form_.gear_on_boarding > 0) {
        boite_vitesse = form_.gear_on_boarding;
        is_accelerating = is_braking = false;
    }
    ya_ti_un_pilote = true;
    // Compares the row's address, not its contents, so this form must keep using the very object
    // `kRidden`.
    if (&form_ == &kRidden) play_anim("vide");
    play_anim(form_.ride_anim);
    show_child(kRider, true);
    sound_play(kRide);
    sound_play(kRide2);
    take_camera();
    add_to_group("velo_player");
    if (form_.joins_player) add_to_group("player");
}

void Bicycle::SortieVoiture() {
    leave_rider_groups();
    play_anim("vide");
    ya_ti_un_pilote = false;
    set_vehicle_mode(false);
    make_hero({}, true, false, true);
    release_camera();
    for (const char* s : {kRide, kRide2, kBrake, kBell}) sound_stop(s);
    // Out of the boarding group until `TimerEjecte` runs out, so the new hero standing beside it
    // does not get straight back on.
    remove_from_group(form_.board_group);
    eject_timer_and_pads();
}

void Bicycle::_on_TimerEjecte_timeout() {
    // If someone has boarded again before the timer ran out, the groups belong to that ride and
    // are left alone.
    if (!ya_ti_un_pilote) {
        add_to_group(form_.board_group);
        leave_rider_groups();
    }
    // Vehicle mode ends only when no bicycle is being ridden. This one has left "velo_player" just
    // above if it has no rider, so it does not count itself.
    if (SceneTree* t = get_tree(); t && !form_.plain && t->get_nodes_in_group("velo_player").empty())
        set_vehicle_mode(false);
}

void Bicycle::accident_de_la_route() {
    // One crash can report several contacts; the flag cleared below makes the later calls return
    // here, so only one hero is made.
    if (!ya_ti_un_pilote) return;
    if (!form_.plain && is_in_group("velo_player")) leave_rider_groups();
    make_hero({0, -60}, false, true, true);
    if (!form_.plain) set_vehicle_mode(false);
    for (const char* s : {kRide, kRide2, kBrake}) sound_stop(s);
    play_anim("vide");
    ya_ti_un_pilote = false;
    release_camera();
    if (!form_.plain) eject_timer_and_pads();
}

// Stops this bicycle's own timers and frees its own wheels (wheels freed already are skipped),
// then the bicycle at the end of the frame.
void Bicycle::supprimer_velo() {
    sound_stop(kRide);
    sound_stop(kRide2);
    for (const char* t : {"TimerJump", "TimerEjecte", "TimerDerape"})
        if (Timer* tm = timer(t)) tm->stop();
    for (const NodeRef& r : roues)
        if (auto* w = r.as<RigidBody2D>(); w && util::is_kept(w)) {
            // The wheel exists until the end of the frame, so its spin is stopped as well.
            w->set_angular_velocity(0);
            w->queue_free();
        }
    queue_free();
}

// ---- the forms -------------------------------------------------------------------------------

VeloPeujo::VeloPeujo() : Bicycle(kPlaced) {}
void VeloPeujo::Mode_Radio_Cassettte_ON() { print("Mode radio cassette ON (vélo)"); }
void VeloPeujo::Mode_Radio_Cassettte_OFF() { print("Mode radio cassette OFF (vélo)"); }

VeloPeujo_pilote::VeloPeujo_pilote() : Bicycle(kRidden) { ya_ti_un_pilote = true; }

// If the flag was cleared between creation and this call, the bicycle starts unridden and gives up
// the rider groups.
void VeloPeujo_pilote::ready() {
    const bool ridden = ya_ti_un_pilote;
    Bicycle::ready();  // plays "vide" and clears the rider: put back what the creation set
    ya_ti_un_pilote = ridden;
    if (ridden) play_anim(form_.ride_anim);
    else leave_rider_groups();
    print("Roues détectées : ", roues.size());
}

VeloPeujo_v3::VeloPeujo_v3() : Bicycle(kOlder) {}

MIR_REGISTER_SCRIPT(Bicycle, "Objects/Vehicules/Bicycle") {
    c.property("sens", &Bicycle::sens);
    c.property("vassfairesupprimer", &Bicycle::vassfairesupprimer);
    c.method("Pilotage", &Bicycle::Pilotage);
    c.method("SortieVoiture", &Bicycle::SortieVoiture);
    c.method("accident_de_la_route", &Bicycle::accident_de_la_route);
    c.method("jump", &Bicycle::jump);
    c.method("_on_TimerEjecte_timeout", &Bicycle::_on_TimerEjecte_timeout);
}

MIR_REGISTER_SCRIPT(VeloPeujo, "Objects/Vehicules/VeloPeujo") {
    c.method("Mode_Radio_Cassettte_ON", &VeloPeujo::Mode_Radio_Cassettte_ON);
    c.method("Mode_Radio_Cassettte_OFF", &VeloPeujo::Mode_Radio_Cassettte_OFF);
    c.method("descative", &VeloPeujo::descative);
    c.method("supprimer_velo", &VeloPeujo::supprimer_velo);
}

MIR_REGISTER_SCRIPT(VeloPeujo_pilote, "Objects/Vehicules/VeloPeujo_pilote") {
    c.method("descative", &VeloPeujo_pilote::descative);
    c.method("supprimer_velo", &VeloPeujo_pilote::supprimer_velo);
}

MIR_REGISTER_SCRIPT(VeloPeujo_v3, "Objects/Vehicules/VeloPeujo_v3") {}

}  // namespace mir::game
