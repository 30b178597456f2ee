/*
 * Runs the brain and turns it about at walls or when the hero enters its zone. In each physics
 * frame `movement()` sets the velocity from what the previous slide touched, then gravity and the
 * new slide follow, and last the running speed moves one step. `jump_attempts` links the climbing
 * jumps, the turn and the timer that clears it. `Timerbloque`, started by a turn at a wall, makes
 * the hero's zones ignored while it runs.
 */
#include "game/Mob/Cerveau.h"

#include <cmath>

#include "engine/anim/animated_sprite.h"
#include "engine/audio/audio_voice.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

// The count is of jumps already made, so 0 gives the lowest one; from 3 on the height stays at
// 130.
double Cerveau::jump_height(int64_t attempts) {
    if (attempts <= 0) return 33;
    if (attempts == 1) return 67;
    if (attempts == 2) return 97;
    return 130;
}

// From v² = 2gh, negative because y points down: with gravity 800, 33 px needs about -230 px/s and
// 130 px about -456.
double Cerveau::take_off(double height) const { return -std::sqrt(2.0 * double(gravity) * height); }

void Cerveau::ready() {
    util::report_missing(this, {"Sprite", "RaySol1", "RaySol2", "Timerbloque", "TimerBufferSaut", "TimerDegouline",
                                "ZOneRetourne", "ZOneSpeed", "Zone_Tache"});
    util::connect_method(this, "ZOneRetourne", "body_entered", "_on_ZOneRetourne_body_entered");
    util::connect_method(this, "ZOneSpeed", "body_entered", "_on_ZOneSpeed_body_entered");
    util::connect_method(this, "ZOneSpeed", "body_exited", "_on_ZOneSpeed_body_exited");
    util::connect_method(this, "Zone_Tache", "body_entered", "_on_Zone_Tache_body_entered");
    util::connect_method(this, "Zone_Tache", "area_entered", "_on_Zone_Tache_area_entered");
    util::connect_method(this, "TimerBufferSaut", "timeout", "_on_TimerBufferSaut_timeout");
    util::connect_method(this, "TimerDegouline", "timeout", "_on_TimerDegouline_timeout");
    util::connect_method(this, "Son3", "finished", "_on_feet_finished");
    util::connect_method(this, "Son4", "finished", "_on_feet_finished");
    direction = {-1, 0};
    // The mirroring must go with the leftward direction, since `turn_about()` flips both together
    // from here on.
    set_scale({-get_scale().x, get_scale().y});
    set_sprite("default", 0.5);
    util::play_sound(this, "Son4");
    util::play_sound(this, "Son3");
}

void Cerveau::set_sprite(const char* anim, double speed_scale) {
    if (auto* s = get_node_as<AnimatedSprite>("Sprite")) {
        s->speed_scale = speed_scale;
        if (anim) s->play(anim);
    }
}

void Cerveau::start_timer(const char* name) {
    if (auto* t = get_node_as<Timer>(name)) t->start();
}

bool Cerveau::blocked() const {
    auto* t = get_node_as<Timer>("Timerbloque");
    return t && !t->is_stopped();
}

bool Cerveau::both_rays() const {
    auto* a = get_node_as<RayCast2D>("RaySol1");
    auto* b = get_node_as<RayCast2D>("RaySol2");
    return a && b && a->is_colliding() && b->is_colliding();
}

// Speeds 100 and 110 both give 5, and the slowest, 20, gives 1, so running legs do not freeze.
double Cerveau::sprite_speed() const { return std::floor(double(speed) / 20.0); }

void Cerveau::start_feet() {
    util::play_sound(this, "Son4");
    util::play_sound(this, "Son3");
}

void Cerveau::physics_process(double dt) {
    movement(dt);
    if (is_on_floor()) {
        // Landed: a jump that has just taken off (still rising) is not over.
        if (velocity.y >= 0) is_jumping = false;
        // Started only when stopped, so the interval can run out; a start on each floor frame
        // would keep putting the drip off.
        if (auto* t = get_node_as<Timer>("TimerDegouline"); t && t->is_stopped()) t->start();
    }
    velocity.y += double(gravity) * dt;
    velocity = move_and_slide(velocity, Vector2{0, -1});
    // From 20 it takes 28 frames to reach 300; after a turn at 100, 8 frames bring it back to 20
    // unless the hero speeds it up.
    speed = acceleration ? std::min(speed + SPEED_STEP, MAX_SPEED) : std::max(speed - SPEED_STEP, MIN_SPEED);
}

void Cerveau::movement(double dt) {
    time_since_last_jump += dt;
    if (is_on_wall()) {
        set_sprite(nullptr, 0.2);
        util::stop_sound(this, "Son4");
        util::stop_sound(this, "Son3");
        // The cooldown counts from the last take-off, so a brain pressed to the wall waits 0.5 s
        // by default between tries.
        if (!is_jumping && time_since_last_jump >= jump_cooldown) {
            if (direction.x < 0) {
                start_timer("Timerbloque");
                Inversion();
                hop(TURN_HOP);
            } else {
                jump();
                set_sprite("saute", 0.2);
            }
        } else {
            velocity.x = 0;
        }
        return;
    }
    set_sprite(nullptr, sprite_speed());
    velocity.x = double(speed) * direction.x;
    if (is_on_floor()) {
        set_sprite("default", sprite_speed());
        auto* feet = dynamic_cast<AudioVoice*>(get_node_or_null("Son4"));
        if (feet && !feet->is_playing()) start_feet();
        // The time-out of this timer sets `jump_attempts` back to 0 between climbs, so the next
        // wall starts with the lowest jump.
        start_timer("TimerBufferSaut");
    }
}

void Cerveau::hop(double height) {
    velocity.y = take_off(height);
    is_jumping = true;
    ++jump_attempts;
    time_since_last_jump = 0;
}

// Four tries at one wall rise 33, 67, 97 and 130 px; at the fifth the count is 4, so it turns and
// hops 67 px. `Inversion()` must come before `hop()`, which then leaves the count at 1.
void Cerveau::jump() {
    double h = jump_height(jump_attempts);
    if (jump_attempts >= 4) {
        start_timer("Timerbloque");
        Inversion();
        h = TURN_HOP;
    }
    hop(h);
    util::play_sound(this, "Son1");
    start_feet();
}

void Cerveau::turn_about() {
    direction.x = -direction.x;
    set_scale({-get_scale().x, get_scale().y});
}

// Unlike the hero's turn in `_on_ZOneRetourne_body_entered()`, this one also sets the speed.
void Cerveau::Inversion() {
    turn_about();
    jump_attempts = 0;
    speed = TURN_SPEED;
}

void Cerveau::feu() {
    if (!is_queued_for_deletion()) queue_free();
}

void Cerveau::_on_ZOneRetourne_body_entered(Node* body) {
    if (blocked() || !mech::is_player(body)) return;
    turn_about();
    jump_attempts = 0;
}

void Cerveau::_on_ZOneSpeed_body_entered(Node* body) {
    if (!blocked() && mech::is_player(body)) acceleration = true;
}

void Cerveau::_on_ZOneSpeed_body_exited(Node* body) {
    if (!blocked() && mech::is_player(body)) acceleration = false;
}

// The stain is added beside the brain, under its parent, so it stays put as the brain runs on.
// With no parent or no instance, only the drip particles start.
void Cerveau::stain(bool deferred) {
    Node* parent = get_parent();
    auto made = parent ? mech::instance(names::kWhiteTrace) : nullptr;
    if (Node* drip = get_node_or_null("Goutte")) drip->set("emitting", Value(true));
    if (!made) return;
    const Vector2 at = get_global_position();
    if (deferred) {
        mech::add_deferred(parent, std::move(made), &at);
        return;
    }
    if (auto* s = dynamic_cast<Node2D*>(parent->add_child(std::move(made)))) s->set_global_position(at);
}

void Cerveau::_on_Zone_Tache_area_entered(Node* area) {
    // Both rays must hit, so no stain is left where one side hangs over an edge.
    if (!area || !area->is_in_group("sol") || !both_rays()) return;
    stain(false);
    util::play_sound(this, "Son2");
    start_feet();
}

void Cerveau::_on_Zone_Tache_body_entered(Node* body) {
    // Removal is delayed, so this guard keeps a brain that is already going from waking the robot
    // a second time.
    if (!body || is_queued_for_deletion()) return;
    if (body->is_in_group("robopork")) {
        util::call_if_has(body, "Activate");
        feu();
        return;
    }
    if (body->is_in_group("sol")) stain(true);
}

void Cerveau::_on_TimerDegouline_timeout() {
    if (is_on_floor()) stain(true);
}

void Cerveau::_on_feet_finished() {
    // A sound that ends in the air is not renewed; `movement()` starts the feet again once the
    // brain runs on the floor.
    if (is_on_floor()) start_feet();
}

MIR_REGISTER_SCRIPT(Cerveau, names::kRunningBrain) {
    c.property("speed", &Cerveau::speed);
    c.property("gravity", &Cerveau::gravity);
    c.property("velocity", &Cerveau::velocity);
    c.property("direction", &Cerveau::direction);
    c.property("acceleration", &Cerveau::acceleration);
    c.property("is_jumping", &Cerveau::is_jumping);
    c.property("jump_attempts", &Cerveau::jump_attempts);
    c.property("max_jump_attempts", &Cerveau::max_jump_attempts);
    c.property("jump_cooldown", &Cerveau::jump_cooldown);
    c.property("time_since_last_jump", &Cerveau::time_since_last_jump);
    c.method("feu", &Cerveau::feu);
    c.method("jump", &Cerveau::jump);
    c.method("Inversion", &Cerveau::Inversion);
    c.method("_on_ZOneRetourne_body_entered", &Cerveau::_on_ZOneRetourne_body_entered);
    c.method("_on_ZOneSpeed_body_entered", &Cerveau::_on_ZOneSpeed_body_entered);
    c.method("_on_ZOneSpeed_body_exited", &Cerveau::_on_ZOneSpeed_body_exited);
    c.method("_on_Zone_Tache_body_entered", &Cerveau::_on_Zone_Tache_body_entered);
    c.method("_on_Zone_Tache_area_entered", &Cerveau::_on_Zone_Tache_area_entered);
    c.method("_on_TimerBufferSaut_timeout", &Cerveau::_on_TimerBufferSaut_timeout);
    c.method("_on_TimerDegouline_timeout", &Cerveau::_on_TimerDegouline_timeout);
    c.method("_on_feet_finished", &Cerveau::_on_feet_finished);
}

}  // namespace mir::game
