/*
 * Runs the two drivable cars through one frame: gear, drive, brake, then engine pitch from the
 * speed. The constant row given to the constructor decides which controls exist, and the
 * subclasses fill in hooks for their looks (`face()`, `on_board()`, `face_parked()`) and for what
 * follows getting off. `Pilotage()` and `SortieVoiture()` switch `ya_ti_un_pilote`, which gates
 * the controls. `gear_step()` must come before `drive_step()`, because it sets the gear and the
 * `brake_force` that the drive and the wheel brake use.
 */
#include "game/Objects/Vehicules/Car.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/common/item_pad.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

constexpr const char* kEngine = "SonMoteur";
constexpr const char* kSkid = "SonDerape";
constexpr double kMaxBrakeForce = 10000;
constexpr double kBrakeGrowth = 700;

// clang-format off
constexpr CarForm kBricoltou{.drive = 40000, .spin_limit = 150, .lean = 6000 * 200,
                             .pitch_base = 0.38, .pitch_span = 0.62, .pitch_speed = 300,
                             .tethered = true, .double_press = true, .can_jump = true};
// Without `can_jump`, the jump button gets the hero out of this car; without `double_press`,
// "left_item" lowers the gear instead of ending the ride.
constexpr CarForm kTesla{.drive = 40000, .spin_limit = 40, .lean = 6000 * 50,
                         .pitch_base = 0.08, .pitch_span = 3.92, .pitch_speed = 250,
                         .tethered = false, .double_press = false, .can_jump = false};
// clang-format on

double seconds_since_start() { return double(OS::get().get_ticks_msec()) / 1000.0; }

}  // namespace

Car::Car(const CarForm& form) : form_(form) {
    vitesse = form.drive;
    vitesse_max = form.spin_limit;
    boite_vitesse = 1.1;
    acceleration_rate = 1.1;
    brake_power = 0.9;
}

void Car::ready() {
    demi_tour = false;
    play_anim("vide");
    ya_ti_un_pilote = false;
    take_wheels("roue", false, form_.tethered);
    if (!form_.tethered) initial_positions.clear();
    boite_vitesse = 1.1;
    sens = 1;
    loop_sounds({kEngine, kSkid});
    util::on_signal(this, "TimerDerape", "timeout", [this] { _on_TimerDerape_timeout(); });
}

void Car::physics_process(double) {
    if (demi_tour) sound_play(kSkid);
    if (ya_ti_un_pilote) wake();
    if (ya_ti_un_pilote) gear_step();
    // Tested again because `gear_step()` may just have ended the ride.
    if (ya_ti_un_pilote) drive_step();
    if (form_.tethered) tether(kMaxDisplacement);
    // The row sets the range: the first car goes from 0.38 at rest to 1 at speed 300, the second
    // from 0.08 to 4 at speed 250.
    const double p = form_.pitch_base + form_.pitch_span * calculate_vehicle_speed() / form_.pitch_speed;
    sound_pitch(kEngine, p);
    sound_pitch(kSkid, p);
}

void Car::gear_step() {
    if (held("action")) {
        boite_vitesse *= acceleration_rate;
        BoiteKiFume();
    }
    if (held("left_item")) {
        if (form_.double_press) {
            SortieVoiture();
        } else {
            boite_vitesse /= deceleration_rate;
            BoiteKiFume();
        }
    }
    // With `double_press`, a single press only lowers the gear; a second one within
    // `kDoublePressInterval` brakes, leaving a tenth of the gear. Every press renews the time, so
    // a third quick press brakes as well.
    if (form_.double_press) {
        if (pressed("right_item")) {
            const double now = seconds_since_start();
            if (now - last_right_item_press_time < kDoublePressInterval) {
                boite_vitesse *= 1.0 - brake_power;
                brake_force = std::min(brake_force + kBrakeGrowth * kStep, kMaxBrakeForce);
            } else {
                boite_vitesse /= deceleration_rate;
                BoiteKiFume();
            }
            last_right_item_press_time = now;
        } else {
            brake_force = 0;
        }
    } else if (held("right_item")) {
        boite_vitesse *= 1.0 - brake_power;
        // Holding the button builds the force up by 700 * `kStep` a frame, capped at 10000;
        // letting go puts it back to 0.
        brake_force = std::min(brake_force + kBrakeGrowth * kStep, kMaxBrakeForce);
    } else {
        brake_force = 0;
    }
    clamp_gear();
}

// While `demi_tour` is set, `physics_process()` keeps the skid sound going and `drive_step()` does
// not stop it.
void Car::skid() {
    demi_tour = true;
    start_timer("TimerDerape");
}

void Car::drive_step() {
    if (held("down")) apply_torque_impulse(double(sens) * form_.lean * kStep);
    if (held("right")) {
        sens = 1;
        if (form_.can_jump) {
            jump_avant = true;
            jump_arriere = false;
        }
        // A turn-round is the new direction held in the very frame in which the old one is let go.
        if (released("left")) {
            skid();
            sound_play(kSkid);
        }
        if (drive(vitesse_max, vitesse * kStep * boite_vitesse)) face(true);
    }
    // Releasing either direction clears both jump flags; the left branch below may set its own
    // again in the same frame.
    if (form_.can_jump && (released("right") || released("left"))) jump_avant = jump_arriere = false;
    if (held("left")) {
        if (form_.can_jump) {
            jump_arriere = true;
            jump_avant = false;
        }
        if (released("right")) skid();
        sens = -1;
        if (drive(-vitesse_max, -vitesse * kStep * boite_vitesse)) face(false);
    }
    if (held("right_item")) {
        wheel_brake();
        sound_play(kSkid);
    } else if (!demi_tour) {
        sound_stop(kSkid);
    }
    if (!held("jump")) return;
    if (!form_.can_jump) SortieVoiture();
    else if (!running("TimerJump")) jump();
}

void Car::wheel_brake() {
    for (const NodeRef& r : roues)
        if (auto* w = r.as<RigidBody2D>(); w && util::is_kept(w))
            w->apply_torque_impulse(-w->get_angular_velocity() * brake_force * kStep);
}

void Car::jump() {
    Vector2 j{0, kJump.y};
    if (jump_arriere) j.x = -kJump.x;
    else if (jump_avant) j.x = kJump.x;
    apply_impulse({}, j);
    start_timer("TimerJump");
}

// The puff is added to the car's parent, so it stays behind as the car drives on. Its offset is in
// the parent's axes and does not turn with the car.
void Car::BoiteKiFume() {
    Node* parent = get_parent();
    auto& lib = SceneLibrary::get();
    if (!parent || !lib.exists(names::kExhaustPuff)) return;
    std::unique_ptr<Node> puff = lib.instance(names::kExhaustPuff);
    if (auto* p2 = dynamic_cast<Node2D*>(puff.get())) p2->set_position(get_position() + kPuffOffset);
    if (puff) parent->add_child(std::move(puff));
}

void Car::Pilotage() {
    on_board();
    print("pilotage activé");
    ya_ti_un_pilote = true;
    sound_play(kEngine);
    play_anim("pilotage");
    take_camera();
}

void Car::SortieVoiture() {
    // Several controls lead here, and a second call after the ride has ended would make another
    // hero.
    if (!ya_ti_un_pilote) return;
    set_vehicle_mode(false);
    face_parked();
    print("fonction sortie voiture");
    make_hero(kHeroOffset, true, false, true);
    play_anim("vide");
    sound_stop(kEngine);
    ya_ti_un_pilote = false;
    release_camera();
    after_getting_off();
}

// ---- the handyman's car ----------------------------------------------------------------------

VoitureBricoltou::VoitureBricoltou() : Car(kBricoltou) {}

void VoitureBricoltou::ready() {
    Car::ready();
    // The outline as the scene has it is kept, so `face()` can mirror from it every time instead
    // of flipping the last result.
    if (auto* poly = get_node_as<CollisionPolygon2D>("CollisionPolygon2D")) polygon_ = poly->get_polygon();
    util::on_signal(this, "TimerEjecte", "timeout", [this] { _on_TimerEjecte_timeout(); });
    show_child("RenaultF4Vide", true);
    show_child("RenaultF4Miroir", false);
}

void VoitureBricoltou::lights(bool right_on, bool left_on) {
    if (auto* l = get_node_as<Light2D>("LumiereDroite")) l->enabled = right_on;
    if (auto* l = get_node_as<Light2D>("LumiereGauche")) l->enabled = left_on;
}

void VoitureBricoltou::face(bool right) {
    show_child("RenaultF4Miroir", right);
    show_child("RenaultF4Vide", !right);
    if (auto* poly = get_node_as<CollisionPolygon2D>("CollisionPolygon2D"); poly && !polygon_.empty()) {
        std::vector<Vector2> p = polygon_;
        // Facing right mirrors the outline: a point at (30, -10) moves to (-30, -10).
        if (right)
            for (Vector2& v : p) v.x = -v.x;
        // `face()` is called again and again while driving; the comparison avoids setting an
        // unchanged shape.
        if (p != poly->get_polygon()) poly->set_polygon(std::move(p));
    }
    lights(right, !right);
}

// Boarding shows the car facing right, in line with the `sens` of 1 set by `ready()`.
void VoitureBricoltou::on_board() {
    lights(true, false);
    show_child("RenaultF4Miroir", true);
    show_child("RenaultF4Vide", false);
}

void VoitureBricoltou::face_parked() {
    lights(false, false);
    show_child("RenaultF4Vide", true);
    show_child("RenaultF4Miroir", false);
}

void VoitureBricoltou::after_getting_off() { eject_timer_and_pads(); }

void VoitureBricoltou::ACCIDENT() {
    print("Renault F4 accident");
    // Throws the car back at the same speed: (300, 0) becomes (-300, 0). The rider stays in.
    set_linear_velocity(-get_linear_velocity());
}

// ---- the electric car ------------------------------------------------------------------------

VoitureTesla::VoitureTesla() : Car(kTesla) {}

// The car and the hero sprite are flipped in opposite cases, because their pictures face opposite
// ways. The hero also shifts between x = 9 and x = -6 and keeps his y.
void VoitureTesla::face(bool right) {
    for (const char* n : {"Voiture", "Voiture2"})
        if (auto* s = get_node_as<Sprite>(n)) s->flip_h = right;
    if (auto* d = get_node_as<Sprite>("Mirdolan")) {
        d->flip_h = !right;
        d->set_position({right ? 9.0 : -6.0, d->get_position().y});
    }
}

void VoitureTesla::after_getting_off() {
    auto pads = util::group_members(get_tree(), item_pad::kGroup);
    // `front()` on an empty list is undefined, and a scene may have no pad. Only the first pad of
    // the group is refreshed.
    if (pads.empty()) return;
    util::call_if_has(pads.front().get(), "update_display");
    util::call_if_has(pads.front().get(), "check_manette_style");
}

MIR_REGISTER_SCRIPT(Car, "Objects/Vehicules/Car") {
    c.property("sens", &Car::sens);
    c.property("brake_force", &Car::brake_force);
    c.method("Pilotage", &Car::Pilotage);
    c.method("SortieVoiture", &Car::SortieVoiture);
    c.method("BoiteKiFume", &Car::BoiteKiFume);
}

MIR_REGISTER_SCRIPT(VoitureBricoltou, "Objects/Vehicules/VoitureBricoltou") {
    c.method("ACCIDENT", &VoitureBricoltou::ACCIDENT);
    c.method("jump", &VoitureBricoltou::jump);
    c.method("_on_TimerEjecte_timeout", &VoitureBricoltou::_on_TimerEjecte_timeout);
}

MIR_REGISTER_SCRIPT(VoitureTesla, "Objects/Vehicules/VoitureTesla") {}

}  // namespace mir::game
