/*
 * Simulates a car that drives itself through torque on its wheels. Each physics frame works out
 * the gear, pushes the wheels, then reacts to walls, the roof, speed and standstill, mostly by
 * starting a timer or calling `turn_about()` or `right_itself()`. Slow changes finish in the
 * timers' handlers: `TimerAccident` switches the danger zone as `should_disable_collision_shape`
 * says at that moment, and `TimerDemiTour` ends a turn. Contacts from the body and from the danger
 * zone meet in `run_over()`. `stop_` halts the frame's work until `start()` or `lets_go()` clears
 * it.
 */
#include "game/Mob/Voiture.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

namespace {

constexpr const char* kBodySprites[] = {"Voiture", "Voiture2", "Voiture3", "VoitureVitre"};
constexpr const char* kRoofRays[] = {"RayToit1", "RayToit2", "RayToit3"};

// The ray is updated on the spot, so the answer fits the car's present place and the ray's present
// direction. A missing ray counts as no hit.
bool ray_hits(Node* car, const char* name) {
    auto* r = car->get_node_as<RayCast2D>(name);
    if (!r) return false;
    r->force_raycast_update();
    return r->is_colliding();
}

}  // namespace

Voiture::Voiture() {
    add_to_group("voiture");
    add_to_group("voiture_ennemis");
}

Timer* Voiture::timer(const char* name) const { return get_node_as<Timer>(name); }

// A missing timer reads as idle, and `start_timer()` then does nothing. Whatever waits on such a
// timer is therefore free to act each time it is asked.
bool Voiture::idle(const char* name) const {
    Timer* t = timer(name);
    return !t || t->is_stopped();
}

void Voiture::start_timer(const char* name) {
    if (Timer* t = timer(name)) t->start();
}

// Builds a fresh list on each call and leaves out wheels that are gone. Use the result at once
// rather than storing its pointers.
std::vector<RigidBody2D*> Voiture::wheels() const {
    std::vector<RigidBody2D*> out;
    for (const NodeRef& r : roues)
        if (Node* n = r.get(); n && util::is_kept(n))
            if (auto* w = dynamic_cast<RigidBody2D*>(n)) out.push_back(w);
    return out;
}

void Voiture::ready() {
    a_conducteur = true;
    roues.clear();
    for (Node* c : get_children())
        if (c->is_in_group("roue_mob")) roues.emplace_back(c);
    if (roues.empty()) print("Mob/Voiture: no wheels (children of group roue_mob); the car drives nothing");
    boite_vitesse = 1.1;
    // A direction given through `set_sens()` before the car entered the tree is kept; otherwise it
    // starts with 1.
    if (!sens_given_) sens = 1;
    previous_position = get_global_position();
    // Made before the connections below, so that a scene without this timer still gets its
    // "timeout" connected. It is one-shot: each change of danger has to start it again.
    if (!timer("TimerAccident")) {
        auto t = std::make_unique<Timer>();
        t->set_name("TimerAccident");
        t->one_shot = true;
        t->set_wait_time(1.0);
        add_child(std::move(t));
    }
    util::report_missing(this, {"RayAvant", "ZoneDanger", "TimerPot", "TimerDemiTour", "Timer_pause_apres_accident",
                                "Tween", "VisibilityNotifier2D"});
    util::connect_method(this, "TimerAccident", "timeout", "_on_TimerAccident_timeout");
    util::connect_method(this, "TimerDemiTour", "timeout", "_on_TimerDemiTour_timeout");
    util::connect_method(this, "SonDerape", "finished", "_on_SonDerape_finished");
    util::connect_method(this, ".", "body_entered", "_on_VoitureMob_body_entered");
    util::connect_method(this, "ZoneDanger", "body_entered", "_on_ZoneDanger_body_entered");
    util::connect_method(this, "VisibilityNotifier2D", "screen_entered", "_on_VisibilityNotifier2D_screen_entered");
    util::connect_method(this, "VisibilityNotifier2D", "screen_exited", "_on_VisibilityNotifier2D_screen_exited");
    util::loop_sounds(this, {"SonMoteur"});
    // The rays see the road and the walls, never the car's own wheels.
    for (const char* ray : {"RayAvant", kRoofRays[0], kRoofRays[1], kRoofRays[2]})
        if (auto* r = get_node_as<RayCast2D>(ray))
            for (RigidBody2D* w : wheels()) r->add_exception(w);
    mech::set_shapes_enabled(get_node_or_null("ZoneDanger"), false);
    util::set_shown(this, "Voiture3", false);
    face(sens);
}

// Changes the pictures only; `sens` and the front ray are the callers' business. The profile is
// mirrored the opposite way to the body and shifted to x 8 or -3 to suit.
void Voiture::face(int64_t side) {
    for (const char* s : kBodySprites)
        if (Node* n = get_node_or_null(s)) n->set("flip_h", Value(side == 1));
    if (auto* profile = get_node_as<Node2D>("Voiture/ZeruzudodProfil")) {
        profile->set("flip_h", Value(side != 1));
        profile->set_position({side == 1 ? 8.0 : -3.0, profile->get_position().y});
    }
}

void Voiture::set_sens(int64_t nouveau_sens) {
    sens = nouveau_sens;
    sens_given_ = true;
    face(sens);
    if (auto* r = get_node_as<RayCast2D>("RayAvant")) {
        const Vector2 c = r->get_cast_to();
        // Taking the absolute value first makes repeated calls harmless: a cast of -50 becomes 50
        // for a `sens` of 1 and stays 50 on the next call. `turn_about()` reverses the ray
        // instead, which needs ray and `sens` to agree beforehand.
        r->set_cast_to({std::fabs(c.x) * double(nouveau_sens), c.y});
    }
}

double Voiture::mean_wheel_speed() const {
    if (roues.empty()) return 0;
    double sum = 0;
    // Absolute speeds, because wheels rolling the other way turn with a negative velocity.
    for (RigidBody2D* w : wheels()) sum += std::fabs(w->get_angular_velocity());
    return sum / double(roues.size());
}

// `fmod` leaves an angle between -360 and 360, so one correction brings it within -180 to 180: 200
// becomes -160 and goes on to the roof rays, 270 becomes -90 and is refused. The rays must also
// touch something, so a car turning over in the air is not yet on its back.
bool Voiture::on_its_back() {
    double tilt = std::fmod(std::round(get_rotation_degrees()), 360.0);
    if (tilt > 180) tilt -= 360;
    if (tilt < -180) tilt += 360;
    if (tilt > -120 && tilt < 120) return false;
    for (const char* r : kRoofRays)
        if (ray_hits(this, r)) return true;
    return false;
}

// `playing_son_1` is a latch. The frame calls this constantly, and without it the engine sound
// would restart each time.
void Voiture::start_engine_once() {
    if (playing_son_1) return;
    playing_son_1 = true;
    util::play_sound(this, "SonMoteur");
}

// Direction and ray reverse at once, while the pictures wait for `_on_TimerDemiTour_timeout()`. A
// second turn while that timer runs reverses again without restarting the timer. If the danger
// zone is on, it is also booked to go off, provided `TimerAccident` is free.
void Voiture::turn_about() {
    if (danger_on_ && idle("TimerAccident")) {
        should_disable_collision_shape = true;
        start_timer("TimerAccident");
    }
    if (idle("TimerDemiTour")) {
        start_timer("TimerDemiTour");
        if (!playing_son_2) {
            playing_son_2 = true;
            util::play_sound(this, "SonDerape");
        }
    }
    sens = -sens;
    if (auto* r = get_node_as<RayCast2D>("RayAvant")) r->set_cast_to(r->get_cast_to() * -1.0);
    demi_tour = true;
}

// The shapes are set on every call, but tint and overlay only when the state differs from
// `rouge_active`.
void Voiture::set_danger(bool on) {
    danger_on_ = on;
    mech::set_shapes_enabled(get_node_or_null("ZoneDanger"), on);
    if (on == rouge_active) return;
    rouge_active = on;
    const Color tint = on ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1};
    for (const char* s : {"Voiture", "VoitureVitre"})
        if (Node* n = get_node_or_null(s)) n->set("modulate", Value(tint));
    util::set_shown(this, "Voiture3", on);
}

void Voiture::right_itself() {
    if (auto* tw = get_node_as<Tween>("Tween")) {
        // While the car lies on its roof this runs every frame. Dropping the previous tween keeps
        // several from pulling at the same rotation; the new one starts at the present angle.
        tw->remove_all();
        tw->interpolate_property(this, "rotation_degrees", Value(get_rotation_degrees()), Value(0.0), 1.0);
        tw->start();
    }
    apply_central_impulse(kRightingKick);
}

void Voiture::puff() {
    if (!visible_enabler || !get_parent()) return;  // off screen: no smoke, and the smoke timer stays idle
    if (auto smoke = mech::instance(names::kExhaustPuff)) {
        if (auto* s = dynamic_cast<Node2D*>(smoke.get())) s->set_position(get_position() + kPuffOffset);
        // The smoke goes to the car's parent, so it stays where it was let out instead of
        // travelling with the car.
        get_parent()->add_child(std::move(smoke));
    }
    start_timer("TimerPot");
}

// In the drive step every wheel under the cap gives one impulse to all wheels: with two wheels
// both under it, each gets two impulses, and with only one under it, each gets one. The obstacle
// check follows the drive, so a turn made there changes the torque from the next frame on.
void Voiture::physics_process(double dt) {
    if (stop_) return;
    const double s = get_linear_velocity().length();
    const std::vector<RigidBody2D*> own = wheels();
    // 1. sounds
    if (!demi_tour) {
        util::stop_sound(this, "SonDerape");
        start_engine_once();
    }
    // 2. gear
    if (boite_vitesse < vitesse_max && mean_wheel_speed() < vitesse_max) boite_vitesse *= taux_acceleration;
    // The gear grows by multiplication, so from 0 it cannot climb by itself; `start()` and
    // `lets_go()` put it back to 1.1.
    if (boite_vitesse < vitesse_minimale) boite_vitesse = 0;
    // 3. drive: each own wheel below the cap lets both wheels take an impulse
    if (a_conducteur)
        for (RigidBody2D* gate : own)
            if (gate->get_angular_velocity() < vitesse_max)
                for (RigidBody2D* w : own) w->apply_torque_impulse(vitesse * dt * boite_vitesse * double(sens));
    // 4. obstacles and the roof
    const bool on_back = on_its_back();
    if (ray_hits(this, "RayAvant")) turn_about();
    // `on_back` was measured before a possible turn in this frame. Danger goes off directly here,
    // without waiting for `TimerAccident`.
    if (on_back) {
        set_danger(false);
        right_itself();
    }
    // 5. engine pitch
    if (Node* engine = get_node_or_null("SonMoteur")) engine->set("pitch_scale", Value(std::max(0.3, 0.4 * s / vitesse_max)));
    // 6. smoke, danger and braking
    if (s > kSmokeSpeed && idle("TimerPot")) {
        puff();
    } else if (s > kDangerSpeed && !danger_on_ && idle("TimerAccident")) {
        // Only the wish is noted here; the zone goes on when the timer ends. As the timer is now
        // running, the slow-down branch below cannot overwrite the wish in the same frame.
        should_disable_collision_shape = false;
        start_timer("TimerAccident");
    }
    if (s > vitesse_max) {
        // The push against the motion grows with the excess: 20 over the limit brakes twice as
        // hard as 10 over.
        apply_central_impulse(get_linear_velocity().normalized() * -((s - vitesse_max) * puissance_frein * dt));
    } else if (idle("TimerAccident")) {
        // At or under the top speed, danger is booked to end whenever the timer is free. A zone
        // just switched on thus lasts at least one more run of the timer, unless a turn, the roof
        // or a removal intervenes.
        should_disable_collision_shape = true;
        start_timer("TimerAccident");
    }
    // 7. standstill
    const Vector2 here = get_global_position();
    if (here.distance_to(previous_position) < stationary_speed_threshold) {
        stationary_timer += dt;
        // The small tolerance accepts a sum of frame times that rounding left a hair under the
        // threshold. Clearing the count after the turn gives the car a full period to get moving
        // before it turns again.
        if (stationary_timer >= stationary_threshold - 1e-9) {
            turn_about();
            stationary_timer = 0;
        }
    } else {
        stationary_timer = 0;
    }
    previous_position = here;
    // 8. on its side or roof for too long
    if (std::fabs(get_rotation_degrees()) > 90) {
        // Covers a car on its side, which `on_its_back()` does not: at 100 degrees that test says
        // no, while this count runs. Coming back to 90 or less resets it.
        flip_check_timer += dt;
        if (flip_check_timer >= flip_check_threshold - 1e-9) {
            right_itself();
            flip_check_timer = 0;
        }
    } else {
        flip_check_timer = 0;
    }
}

void Voiture::_on_TimerAccident_timeout() { set_danger(!should_disable_collision_shape); }

// The pictures take `sens` as it is now, so after two turns during the wait they show the final
// direction.
void Voiture::_on_TimerDemiTour_timeout() {
    demi_tour = false;
    start_engine_once();
    face(sens);
}

// The turn ends with this sound or with `TimerDemiTour`, whichever comes first, but only the timer
// turns the pictures.
void Voiture::_on_SonDerape_finished() {
    util::stop_sound(this, "SonDerape");
    playing_son_2 = false;
    demi_tour = false;
    start_engine_once();
}

// The pause timer is shared by all victims and both kinds of contact, so a body touching car and
// danger zone together suffers one accident, not two. Chips are handled outside the pause and are
// hit every time.
void Voiture::run_over(Node* body) {
    if (!body) return;
    if (body->has_method("accident_de_la_route") && idle("Timer_pause_apres_accident")) {
        start_timer("Timer_pause_apres_accident");
        body->call("accident_de_la_route");
    }
    if (body->is_in_group("puce")) util::call_if_has(body, "desimplantation");
}

void Voiture::_on_VoitureMob_body_entered(Node* body) { run_over(body); }

void Voiture::_on_ZoneDanger_body_entered(Node* body) {
    run_over(body);
    // Starts no timer; it only makes the next end of `TimerAccident` switch the zone off.
    should_disable_collision_shape = true;
}

// Stops the wheels' spin once, but not the body's own motion, so the car may still roll or slide.
// The frame does nothing more from here on, and its timers keep running.
void Voiture::stop() {
    stop_ = true;
    a_conducteur = false;
    for (RigidBody2D* w : wheels()) w->set_angular_velocity(0);
    boite_vitesse = 0;
    util::stop_sound(this, "SonMoteur");
    util::stop_sound(this, "SonDerape");
    playing_son_2 = false;
}

void Voiture::start() {
    if (!stop_) return;
    stop_ = false;
    a_conducteur = true;
    boite_vitesse = 1.1;
    playing_son_1 = false;  // the next frame starts the engine again
}

// Unlike `start()`, it also acts on a car that was not stopped, and it sets `vitesse` to 50. It
// starts the engine sound itself, so the latch is raised to keep the next frame from starting it
// again.
void Voiture::lets_go() {
    vitesse = 50;
    stop_ = false;
    a_conducteur = true;
    boite_vitesse = 1.1;
    playing_son_1 = true;
    util::play_sound(this, "SonMoteur");
    util::stop_sound(this, "SonDerape");
    playing_son_2 = false;
}

// `queue_free()` works only later, so the car is first made quiet: no drive, no sounds, no tween
// and no timer that could still change the danger zone on a car about to go.
void Voiture::supprimer_voiture() {
    stop_ = true;
    a_conducteur = false;
    util::stop_sound(this, "SonMoteur");
    util::stop_sound(this, "SonDerape");
    if (Timer* t = timer("TimerAccident")) {
        const Callable c(this, "_on_TimerAccident_timeout");
        if (t->is_connected("timeout", c)) t->disconnect("timeout", c);
    }
    for (Node* c : get_children())
        if (auto* t = dynamic_cast<Timer*>(c)) t->stop();
    if (auto* tw = get_node_as<Tween>("Tween")) tw->remove_all();
    for (RigidBody2D* w : wheels()) {
        w->set_angular_velocity(0);
        w->queue_free();
    }
    queue_free();
}

// The method names here are the strings `ready()` connects to, so each pair must be changed
// together.
MIR_REGISTER_SCRIPT(Voiture, names::kEnemyCar) {
    c.property("vitesse", &Voiture::vitesse).exported();
    c.property("vitesse_max", &Voiture::vitesse_max);
    c.property("boite_vitesse", &Voiture::boite_vitesse);
    c.property("sens", &Voiture::sens);
    c.property("a_conducteur", &Voiture::a_conducteur);
    c.property("demi_tour", &Voiture::demi_tour);
    c.property("rouge_active", &Voiture::rouge_active);
    c.property("should_disable_collision_shape", &Voiture::should_disable_collision_shape);
    c.property("stationary_timer", &Voiture::stationary_timer);
    c.property("flip_check_timer", &Voiture::flip_check_timer);
    c.property("visible_enabler", &Voiture::visible_enabler);
    c.method("set_sens", &Voiture::set_sens);
    c.method("stop", &Voiture::stop);
    c.method("start", &Voiture::start);
    c.method("lets_go", &Voiture::lets_go);
    c.method("supprimer_voiture", &Voiture::supprimer_voiture);
    c.method("_on_TimerAccident_timeout", &Voiture::_on_TimerAccident_timeout);
    c.method("_on_TimerDemiTour_timeout", &Voiture::_on_TimerDemiTour_timeout);
    c.method("_on_SonDerape_finished", &Voiture::_on_SonDerape_finished);
    c.method("_on_VoitureMob_body_entered", &Voiture::_on_VoitureMob_body_entered);
    c.method("_on_ZoneDanger_body_entered", &Voiture::_on_ZoneDanger_body_entered);
    c.method("_on_VisibilityNotifier2D_screen_entered", &Voiture::_on_VisibilityNotifier2D_screen_entered);
    c.method("_on_VisibilityNotifier2D_screen_exited", &Voiture::_on_VisibilityNotifier2D_screen_exited);
}

}  // namespace mir::game
