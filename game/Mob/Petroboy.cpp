/*
 * Moves a walker that either wanders or follows the hero, and stops it while it is flattened or
 * getting up. The signal handlers set player_reference, is_flat and direction, and
 * physics_process() reads them on its next step. The animation tree is also an input: its current
 * state decides when movement may resume after a flattening. Names come from the PetrolKind row
 * given to the constructor.
 */
#include "game/Mob/Petroboy.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/node2d.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

namespace {
// PetrolMan keeps a reference to its row, not a copy, so a row must outlive its walkers, as these
// do with static storage.
const PetrolKind kPetroboy{"Idle", "Walk", "Flat", "Splatch", "Grow"};
const PetrolKind kPetroboy2{"idle", "marche", "rotation", "idle", "rotation"};
}  // namespace

Petroboy::Petroboy() : PetrolMan(kPetroboy) {}
Petroboy2::Petroboy2() : PetrolMan(kPetroboy2) {}

void PetrolMan::ready() {
    util::report_missing(this, {"Sprite", "AnimationTree", "IdleTimer", "TimerFlat", "Tete", "ZoneColle"});
    util::connect_method(this, "IdleTimer", "timeout", "_on_IdleTimer_timeout");
    util::connect_method(this, "ZoneColle", "body_entered", "_on_ZoneColle_body_entered");
    util::connect_method(this, "Tete", "body_entered", "_on_Tete_body_entered");
    util::connect_method(this, "TimerFlat", "timeout", "_on_TimerFlat_timeout");
}

std::string PetrolMan::machine_state() const {
    auto* t = get_node_as<AnimationTree>("AnimationTree");
    return t ? t->get_current_node() : std::string();
}

void PetrolMan::travel(const char* state) {
    if (auto* t = get_node_as<AnimationTree>("AnimationTree")) t->travel(state);
}

void PetrolMan::flip_h(bool value) {
    if (auto* s = get_node_as<Node2D>("Sprite")) {
        // Taking the absolute value first makes repeated calls harmless: a scale of 2 becomes -2
        // for true and stays -2 if true comes again.
        const double sx = std::fabs(s->get_scale().x);
        s->set_scale({value ? -sx : sx, s->get_scale().y});
    }
}

void PetrolMan::physics_process(double dt) {
    // Both tests are needed: is_flat is already false while the getting-up state plays. The return
    // also skips gravity and the slide, so he stays exactly where he is.
    if (is_flat || machine_state() == kind_.getting_up) {
        velocity.x = 0;
        return;
    }
    auto* hero = dynamic_cast<Node2D*>(player_reference.get());
    if (hero && !util::is_kept(hero)) hero = nullptr;
    if (hero) {
        direction = (hero->get_global_position() - get_global_position()).normalized();
        // The direction has length 1 in both axes together, so height slows the walk: a hero 30 px
        // right and 40 px up gives direction.x = 0.6 and, at speed 10, 6 px/s.
        velocity.x = direction.x * speed;
        if (velocity.x == 0) {
            travel(kind_.standing);
        } else {
            travel(kind_.walking);
            if (Node* s = get_node_or_null("Sprite")) s->set("flip_h", Value(velocity.x > 0));
        }
    } else {
        if (is_on_wall()) direction.x = -direction.x;
        else velocity.x = speed * direction.x;
        // About half the wandering steps are cleared, which gives the halting shuffle. The fall
        // speed goes too, and gravity below starts again from zero.
        if (rng_.randf() < 0.5) velocity = {};
    }
    if (hero)
        if (auto* head = get_node_as<Area2D>("Tete")) {
            const auto in_head = head->get_overlapping_bodies();
            if (std::find(in_head.begin(), in_head.end(), hero) != in_head.end() &&
                hero->get("velocity").as_vector2().y > 0) {
                // force_jump runs while is_jumping is up, so a head signal raised during that call
                // is refused by _on_Tete_body_entered() and does not flatten him.
                is_jumping = true;
                velocity = {};
                util::call_if_has(hero, "force_jump");
                is_jumping = false;
            }
        }
    velocity.y += gravity * dt;
    velocity = move_and_slide(velocity, Vector2{0, -1});
}

void PetrolMan::_on_IdleTimer_timeout() {
    switch (rng_.randi_range(1, 4)) {
        case 1:
            travel(kind_.walking);
            // Wandering multiplies direction.x by speed, so this picks the way he goes until a
            // wall or the next draw changes it.
            direction.x = rng_.randf() < 0.5 ? -1 : 1;
            break;
        case 2:
            travel(kind_.standing);
            velocity = {};
            break;
        case 3:
            travel(kind_.walking);
            velocity.x = rng_.randf_range(-10, 10);
            break;
        default:
            travel(kind_.walking);
            velocity.x = speed;
    }
}

void PetrolMan::_on_ZoneColle_body_entered(Node* body) {
    if (body && body->is_in_group("player")) player_reference = NodeRef(body);
}

void PetrolMan::_on_Tete_body_entered(Node* body) {
    if (!body || !body->is_in_group("player") || is_jumping || body->get("velocity").as_vector2().y <= 0) return;
    // Landing on him when he is already flat still stops him, but the return below keeps TimerFlat
    // from being restarted.
    velocity = {};
    if (is_flat) return;
    if (auto* t = get_node_as<AnimationTree>("AnimationTree")) t->start(kind_.flat_state);
    util::play_animation(this, "AnimationPlayer", kind_.flat_anim);
    is_flat = true;
    if (auto* t = get_node_as<Timer>("TimerFlat")) t->start();
    // The change is deferred because this code runs inside the body_entered signal of that same
    // area.
    if (Node* head = get_node_or_null("Tete")) head->call_deferred("set_monitoring", {Value(false)});
}

void PetrolMan::_on_TimerFlat_timeout() {
    // The getting-up state is entered before is_flat is cleared, so physics_process() goes on
    // holding him still.
    if (auto* t = get_node_as<AnimationTree>("AnimationTree")) t->start(kind_.getting_up);
    velocity = {};
    is_flat = false;
    if (auto* t = get_node_as<Timer>("TimerFlat")) t->stop();
    if (auto* head = get_node_as<Area2D>("Tete")) head->set_monitoring(true);
}

MIR_REGISTER_SCRIPT(PetrolMan, "Mob/PetrolMan") {
    c.property("speed", &PetrolMan::speed).exported();
    c.property("velocity", &PetrolMan::velocity);
    c.property("direction", &PetrolMan::direction);
    c.property("is_flat", &PetrolMan::is_flat);
    c.property("is_jumping", &PetrolMan::is_jumping);
    c.method("flip_h", &PetrolMan::flip_h);
    c.method("_on_IdleTimer_timeout", &PetrolMan::_on_IdleTimer_timeout);
    c.method("_on_ZoneColle_body_entered", &PetrolMan::_on_ZoneColle_body_entered);
    c.method("_on_Tete_body_entered", &PetrolMan::_on_Tete_body_entered);
    c.method("_on_TimerFlat_timeout", &PetrolMan::_on_TimerFlat_timeout);
}

MIR_REGISTER_SCRIPT(Petroboy, "Mob/Petroboy") {}
MIR_REGISTER_SCRIPT(Petroboy2, "Mob/Petroboy2") {}

}  // namespace mir::game
