/*
 * Drives two radar sentries on a shared base that walks, falls, picks random actions and fires
 * lasers. Timers and zones only set `velocity`, `bougeable` and `chasse`; `physics_process` turns
 * these into movement, facing and texture. The two kinds differ in what detection does: one
 * samples a body's position twice and fires if it moved, the other fires at once and is kept
 * within a range of its post. Both fire through `flash_and_fire`, which defers `laser`.
 */
#include "game/Mob/Radrack/Radrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

namespace {

// Detection reacts to the hero and to vehicles, whereas the follow zone accepts the group "player"
// alone. Null is allowed and gives false.
bool sees(const Node* body) {
    return body && (body->is_in_group("player") || body->is_in_group("vehicule"));
}

}  // namespace

// ---- what both sentries share ----

void RadarSentry::ready() {
    util::report_missing(this, {"AnimatedSprite", "IdleTimer", "ZoneDetection", "ZoneFollow"});
    util::connect_method(this, "IdleTimer", "timeout", "_on_IdleTimer_timeout");
    util::connect_method(this, "ZoneFollow", "body_entered", "_on_ZoneFollow_body_entered");
    util::connect_method(this, "ZoneFollow", "body_exited", "_on_ZoneFollow_body_exited");
    util::connect_method(this, "ZoneDetection", "body_entered", "_on_ZoneDetection_body_entered");
    // The key "emission_teture" is written the same way in `physics_process`; both must change
    // together.
    if (Node* s = get_node_or_null("AnimatedSprite")) s->set_meta("emission_teture", Value(run_emission_texture));
}

// A flipped sprite looks right, so the unflipped one looks left. With no sprite the answer is
// left.
bool RadarSentry::facing_right() const {
    const Node* s = get_node_or_null("AnimatedSprite");
    return s && s->get("flip_h").as_bool();
}

void RadarSentry::play(const char* anim) { util::play_animation(this, "AnimatedSprite", anim); }

// Runs on every physics step outside a chase and draws a wait of 1 to 3 seconds for the idle
// timer. It also sets `bougeable` again unless a wall is touched, so a stop lasts through its
// zeroed velocity rather than through the flag.
void RadarSentry::handle_random_movement() {
    if (auto* t = get_node_as<Timer>("IdleTimer")) t->set_wait_time(rng_.randf_range(1.0, 3.0));
    if (!is_on_wall()) bougeable = true;
}

void RadarSentry::follow_player() {
    auto* hero = dynamic_cast<Node2D*>(player_reference.get());
    if (!hero || !util::is_kept(hero)) return;
    // Only the horizontal share of the direction counts: a hero 30 to the right and 40 below gives
    // 30 / 50, so 0.6 of `speed`. The heading is taken when the hero enters the follow zone, not
    // on each step.
    velocity.x = (hero->get_global_position() - get_global_position()).normalized().x * speed;
    if (velocity.x != 0) play("marche");
}

void RadarSentry::physics_process(double dt) {
    if (Node* s = get_node_or_null("AnimatedSprite")) {
        const bool flashing = util::current_animation(this, "AnimatedSprite") == "flash";
        s->set_meta("emission_teture", Value(flashing ? run_emission_texture1 : run_emission_texture));
        // Facing comes from the velocity left by the previous step, before this step's movement
        // changes it.
        s->set("flip_h", Value(velocity.x > facing_threshold()));
    }
    if (!chasse) handle_random_movement();
    if (bougeable) {
        // Hook for a subclass to correct position or velocity just before the move; the patrol
        // sentry holds its range here.
        before_move();
        velocity = move_and_slide(velocity, Vector2{0, -1});
    } else {
        // A held sentry neither walks nor falls: the gravity added below is wiped here on the next
        // step before it can move anything.
        velocity = {};
    }
    // Added after the move, so it acts from the next step on. When `falls_only_in_the_air()` is
    // true, gravity does not build up on the floor.
    if (!falls_only_in_the_air() || !is_on_floor()) velocity.y += gravity * dt;
}

void RadarSentry::flash_and_fire() {
    bougeable = false;
    play("flash");
    // `laser` adds a child node, and this method can be called from a `body_entered` callback, so
    // the shot waits for the deferred call. It is found by name and needs its entry in the
    // registration.
    call_deferred("laser");
}

void RadarSentry::_on_IdleTimer_timeout() {
    // Six equal draws: 1 walks on with whatever velocity is left, 3 fires, 4 and 5 walk at
    // `speed`, 2 and 6 stop. The timer also acts during a chase and can replace its heading.
    switch (rng_.randi_range(1, 6)) {
        case 1:
            bougeable = true;
            play("marche");
            break;
        case 3:
            flash_and_fire();
            velocity = {};
            break;
        case 4:
        case 5:
            bougeable = true;
            play("marche");
            velocity.x = speed;
            break;
        default:  // 2 and 6
            bougeable = false;
            play("stop");
            velocity = {};
    }
}

void RadarSentry::_on_ZoneFollow_body_entered(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    player_reference = NodeRef(body);
    bougeable = true;
    chasse = true;
    follow_player();
}

void RadarSentry::_on_ZoneFollow_body_exited(Node* body) {
    if (!body || !body->is_in_group("player")) return;
    player_reference = NodeRef();
    chasse = false;
    bougeable = true;
    handle_random_movement();
}

void RadarSentry::laser() {
    // Switches between two muzzles on every call, even if no beam can be made. Facing right the
    // shots leave from (40, 30) and (40, 50), facing left from (-40, 30) and (-40, 35).
    tululu = !tululu;
    auto beam = mech::instance(names::kLaser);
    if (!beam) return;
    const bool right = facing_right();
    const double side = right ? 1 : -1;
    const Vector2 muzzle = tululu ? Vector2{40 * side, 30} : right ? Vector2{40, 50} : Vector2{-40, 35};
    // Direction and position are set before the beam joins the tree. The position is local, as the
    // beam is a child of the sentry.
    beam->set("direction", Value(Vector2{side, 0}));
    if (auto* b = dynamic_cast<Node2D*>(beam.get())) b->set_position(muzzle);
    util::play_sound(this, "SonTir");
    add_child(std::move(beam));
}

// ---- the plain sentry: beeps and the motion test ----

void Radrack::ready() {
    RadarSentry::ready();
    util::connect_method(this, "TimerBip", "timeout", "_on_TimerBip_timeout");
    util::connect_method(this, "TimerCheck", "timeout", "_on_TimerCheck_timeout");
    if (auto* t = get_node_as<Timer>("TimerBip")) t->start();
}

// Beeps faster as the nearest hero or bicycle comes closer: the wait is the distance divided by
// 1000, in seconds, and at least 0.1. At 2500 it is 2.5 s; at 40 the 0.04 is raised to 0.1. With
// nobody found the distance stays infinite and the old wait is kept.
void Radrack::_on_TimerBip_timeout() {
    auto* t = get_node_as<Timer>("TimerBip");
    double nearest = std::numeric_limits<double>::infinity();
    if (SceneTree* tree = get_tree())
        for (const char* g : {"player", "velo_player"})
            for (Node* n : tree->get_nodes_in_group(g))
                if (auto* n2 = dynamic_cast<Node2D*>(n))
                    nearest = std::min(nearest, n2->get_global_position().distance_to(get_global_position()));
    if (t) {
        if (std::isfinite(nearest)) t->set_wait_time(std::max(0.1, nearest / 1000));
        t->start();
    }
    util::play_sound(this, "SonBip");
}

void Radrack::_on_ZoneDetection_body_entered(Node* body) {
    auto* b = dynamic_cast<Node2D*>(body);
    if (!b || !sees(body)) return;
    // Here `initial_position` is where the body was on entering, not the sentry's own place. A
    // second body entering before the check replaces the first and restarts the timer.
    initial_position = b->get_global_position();
    target_body = NodeRef(body);
    if (auto* t = get_node_as<Timer>("TimerCheck")) t->start(TIMER_DURATION);
}

void Radrack::_on_TimerCheck_timeout() {
    auto* b = dynamic_cast<Node2D*>(target_body.get());
    // Only the two end points are compared, so a body that stood still, or came back near its
    // entry point, is not fired at.
    if (b && util::is_kept(b) && b->get_global_position().distance_to(initial_position) > DISTANCE_LIMIT)
        flash_and_fire();
    target_body = NodeRef();
}

// ---- the patrol sentry: a range, and fire at once ----

void Radrack_Patrouille::ready() {
    RadarSentry::ready();
    // Here the same name holds the sentry's post, taken once, and the range is measured from it on
    // both sides.
    initial_position = get_global_position();
}

void Radrack_Patrouille::before_move() {
    Vector2 p = get_global_position();
    // The test precedes the move, so a step may carry it just past the limit; the next one puts it
    // back on the edge and clears `velocity.x`, and it waits there until a new velocity is set.
    if (p.x < initial_position.x - kRange || p.x > initial_position.x + kRange) {
        p.x = std::clamp(p.x, initial_position.x - kRange, initial_position.x + kRange);
        set_global_position(p);
        velocity.x = 0;
    }
}

void Radrack_Patrouille::_on_ZoneDetection_body_entered(Node* body) {
    // No target is remembered and no timer runs: entering the zone is enough.
    if (sees(body)) flash_and_fire();
}

MIR_REGISTER_SCRIPT(RadarSentry, "Mob/Radrack/RadarSentry") {
    c.property("run_emission_texture", &RadarSentry::run_emission_texture).exported();
    c.property("run_emission_texture1", &RadarSentry::run_emission_texture1).exported();
    c.property("speed", &RadarSentry::speed).exported();
    c.property("velocity", &RadarSentry::velocity);
    c.property("bougeable", &RadarSentry::bougeable);
    c.property("chasse", &RadarSentry::chasse);
    c.property("tululu", &RadarSentry::tululu);
    c.method("laser", &RadarSentry::laser);
    c.method("follow_player", &RadarSentry::follow_player);
    c.method("handle_random_movement", &RadarSentry::handle_random_movement);
    c.method("_on_IdleTimer_timeout", &RadarSentry::_on_IdleTimer_timeout);
    c.method("_on_ZoneFollow_body_entered", &RadarSentry::_on_ZoneFollow_body_entered);
    c.method("_on_ZoneFollow_body_exited", &RadarSentry::_on_ZoneFollow_body_exited);
    c.method("_on_ZoneDetection_body_entered", &RadarSentry::_on_ZoneDetection_body_entered);
}

MIR_REGISTER_SCRIPT(Radrack, "Mob/Radrack/Radrack") {
    c.method("_on_TimerBip_timeout", &Radrack::_on_TimerBip_timeout);
    c.method("_on_TimerCheck_timeout", &Radrack::_on_TimerCheck_timeout);
}

MIR_REGISTER_SCRIPT(Radrack_Patrouille, "Mob/Radrack/Radrack_Patrouille") {}

}  // namespace mir::game
