/*
 * Runs a tyre as a state machine: it guards, chases the hero, rolls as a ball or is knocked about
 * loose. Zone signals, pousser() and the timers change state through set_state(), and
 * physics_process() runs the matching movement. CHASSE moves by sliding, BALLE and PNEU by
 * bouncing in collision_move(), and GARDE only by the small steps of wall_probe(). Bounce sounds
 * share one clock and one time limit across the states.
 */
#include "game/Mob/Pneu.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_tree.h"
#include "engine/scene/node2d.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"
#include "game/common/scene_parts.h"

namespace mir::game {

void Pneu::ready() {
    util::report_missing(this, {"Sprite", "AnimationTree", "TimerGarde", "ZoneChasse", "ZoneTete", "Balle"});
    util::connect_method(this, "ZoneChasse", "body_entered", "_on_ZoneChasse_body_entered");
    util::connect_method(this, "ZoneChasse", "body_exited", "_on_ZoneChasse_body_exited");
    util::connect_method(this, "ZoneTete", "body_entered", "_on_ZoneTete_body_entered");
    util::connect_method(this, "Balle", "body_entered", "_on_Balle_body_entered");
    util::connect_method(this, "SonRebond", "finished", "_on_sound_finished");
    util::connect_method(this, "Son2", "finished", "_on_sound_finished");
    util::connect_method(this, "TimerGarde", "timeout", "_on_TimerGarde_timeout");
    util::connect_method(this, "TimerRepos", "timeout", "_on_TimerRepos_timeout");
    // Taken here so that the distance measured by the first ball step does not start from a
    // default position.
    previous_position = get_position();
    travel("idle");
}

void Pneu::travel(const char* anim) {
    if (auto* t = get_node_as<AnimationTree>("AnimationTree")) t->travel(anim);
}

void Pneu::set_state(int64_t s) {
    // In GARDE and CHASSE gravity piles up in velocity.y, since no collision result is written
    // back to it. Without this reset the tyre would enter a bouncing state with all that stored
    // fall speed and slam down.
    if ((s == BALLE || s == PNEU) && (state == GARDE || state == CHASSE)) velocity.y = 0;
    state = s;
}

// This is a real move of up to direction.x pixels, not a pure test, so each call also advances the
// tyre.
bool Pneu::wall_probe() { return move_and_collide(Vector2{direction.x, 0}).has_value(); }

bool Pneu::collision_move(double dt) {
    bool floor_bounce = false;
    if (auto hit = move_and_collide(velocity * dt)) {
        // Up is negative y, so a flat floor has normal.y = -1; the limit of -0.9 accepts slopes up
        // to about 25 degrees. The return value tells of a floor hit in this step, while
        // is_on_ground holds the result of the last contact.
        is_on_ground = hit->normal.y < -0.9;
        floor_bounce = is_on_ground;
        velocity = velocity.bounce(hit->normal) * friction;
        // Resting on the floor the fall meets it at once: the rest of the motion rolls along it.
        if (floor_bounce) move_and_collide(hit->remainder.slide(hit->normal));
    }
    // The loss is 5% per call, whatever dt is: 100 px/s becomes 95. Speeds under 1 px/s are then
    // cut to zero so that the motion can really end.
    if (velocity.x != 0) velocity.x *= 0.95;
    if (velocity.length_squared() < 1) velocity = {};
    return floor_bounce;
}

bool Pneu::sound_allowed() const {
    // The clock is in milliseconds and the threshold in seconds, hence the factor. The clock adds
    // up physics steps, so it does not follow real time.
    return clock_ms_ - last_sound_time > sound_repeat_threshold * 1000 && velocity.length() > sound_trigger_velocity;
}

void Pneu::bounce_sound(double pitch) {
    last_sound_time = clock_ms_;
    if (Node* s = get_node_or_null("SonRebond")) s->set("pitch_scale", Value(pitch));
    util::play_sound(this, "SonRebond");
}

void Pneu::ball_step(double dt) {
    if (current_ball_speed < max_ball_speed) current_ball_speed += acceleration * dt;
    velocity.x = current_ball_speed * direction.x;
    const double moved = previous_position.distance_to(get_position());
    // Stored before the test, so one teleport counts once and the next step measures from the new
    // place. At 60 steps a second, 400 px in one step would be 24000 px/s, far beyond rolling.
    previous_position = get_position();
    if (moved > 400) {  // carried off (a teleport): start again from rest
        velocity = {};
        velocity.y += gravity * dt;
    }
    velocity.y += gravity * dt;
    // collision_move() must stay first in the condition: it is what moves the ball, and a failed
    // test before it would skip the motion.
    if (collision_move(dt) && velocity.length() > min_trigger_speed && velocity.y != 0 && sound_allowed()) {
        impact = true;
        // One draw in four takes a random pitch; the others play at 1.0.
        bounce_sound(rng_.randi_range(0, 3) == 0 ? rng_.randf_range(min_pitch, max_pitch) : 1.0);
    }
    // The order is a priority: flight hides an impact, and an impact hides resting or rolling.
    if (!is_on_ground) {
        travel("balle_vol");
    } else if (impact) {
        travel("impact");
    } else if (velocity.x == 0) {
        travel("balle");
        if (auto* t = get_node_as<Timer>("TimerRepos")) t->start();
    } else {
        travel("balle_roule");
    }
}

void Pneu::physics_process(double dt) {
    clock_ms_ += dt * 1000;
    const Vector2 g = get_global_position();
    if (g.x < 0 || g.x > screen_width) velocity.x *= 0.9;
    if (g.y > screen_height + vertical_threshold) velocity.y *= 0.9;
    else if (g.y < -vertical_threshold) velocity.y = std::fabs(velocity.y);
    if (Node* s = get_node_or_null("Sprite")) s->set("flip_h", Value(direction.x > 0));

    switch (state) {
        case PNEU:
            previous_position = get_position();
            velocity.y += gravity * dt;
            if (collision_move(dt) && velocity.length() > min_trigger_speed && velocity.y != 0 && sound_allowed())
                bounce_sound(std::clamp(1 - std::fabs(velocity.y) / 20, 0.6, 1.0));
            break;
        case CHASSE:
            velocity.y += gravity * dt;
            if (wall_probe()) {
                travel("idle");
            } else {
                velocity.x = speed * direction.x;
                travel("roule");
            }
            break;
        case GARDE: {
            velocity.y += gravity * dt;
            auto* t = get_node_as<Timer>("TimerGarde");
            if (idloupa) {
                // Started only when stopped, because a start on each step would keep pushing the
                // timeout back.
                if (t && t->is_stopped()) t->start();
                travel("idle");
            } else {
                // The two probes are the whole guard walk: with direction.x = 1 they move it up to
                // 2 px per step. The second one decides whether to turn, and direction and
                // velocity.x are negated together so that they agree.
                wall_probe();
                velocity.x = direction.x;
                if (t && t->is_stopped()) t->start();
                if (wall_probe()) {
                    direction = -direction;
                    velocity.x = -velocity.x;
                }
                travel("roule");
            }
            break;
        }
        case BALLE:
            if (current_ball_speed < max_ball_speed) current_ball_speed += acceleration * dt;
            ball_step(dt);
            break;
        default:
            break;
    }
    velocity.y += gravity * dt;
    if (state == CHASSE)
        if (auto* hero = dynamic_cast<Node2D*>(player_reference.get()); hero && util::is_kept(hero)) {
            // velocity.x was set above from the earlier direction, so the new aim takes effect on
            // the next step. With no hero left to follow, the slide is skipped as well.
            direction = (hero->get_global_position() - get_global_position()).normalized();
            move_and_slide(velocity);  // every surface a wall; the velocity is kept
        }
}

void Pneu::pousser(Vector2 push) {
    // The state goes first: its reset of velocity.y would otherwise wipe out the vertical part of
    // the push. Only the push's direction counts, so (3, 4) and (30, 40) both act as (0.6, 0.8).
    set_state(PNEU);
    velocity += push.normalized() * pushForce;
}

void Pneu::_on_ZoneChasse_body_entered(Node* body) {
    // A ball ignores the chase zone on entry and exit, so the hero passing by does not stop its
    // roll.
    if (!body || !body->is_in_group("player") || state == BALLE) return;
    player_reference = NodeRef(body);
    set_state(CHASSE);
}

void Pneu::_on_ZoneChasse_body_exited(Node* body) {
    if (body && body->is_in_group("player") && state != BALLE) set_state(GARDE);
}

void Pneu::_on_ZoneTete_body_entered(Node* body) {
    if (!body || !body->is_in_group("player") || state == BALLE) return;
    impact = true;
    set_state(BALLE);
}

void Pneu::_on_Balle_body_entered(Node* body) {
    if (!body || !(body->is_in_group("player") || body->is_in_group("baril"))) return;
    const double falling = body->get("velocity").as_vector2().y;
    // Positive y is downward. A body coming down is thrown up as well, one at rest or rising only
    // lifts the tyre, and exactly 1 does neither.
    if (falling > 1) {
        util::call_if_has(body, "force_jump");
        velocity.y -= pushForce * kPushUp;
        travel("impact");
        impact = true;
    } else if (falling < 1) {
        velocity.y -= pushForce * kPushUp;
        travel("balle_vol");
    }
    // Harder bounces sound lower: a vertical speed of 4 gives a pitch of 0.8, and from 8 upward it
    // stays at 0.6.
    if (velocity.length() > min_trigger_speed && velocity.y != 0 && sound_allowed())
        bounce_sound(std::clamp(1 - std::fabs(velocity.y) / 20, 0.6, 1.0));
}

// The values 4 to 9 pass, so six draws in ten make it stand idle until the next timeout.
void Pneu::_on_TimerGarde_timeout() { idloupa = rng_.randi_range(0, 9) >= 4; }

void Pneu::_on_TimerRepos_timeout() {
    // Rest is tested again because the tyre may have been set moving since the timer started; if
    // so, its state is left alone.
    if (is_on_floor() && velocity.x == 0) {
        set_state(GARDE);
        travel("idle");
    }
}

MIR_REGISTER_SCRIPT(Pneu, "Mob/Pneu") {
    c.property("state", &Pneu::state);
    c.property("velocity", &Pneu::velocity);
    c.property("direction", &Pneu::direction);
    c.property("current_ball_speed", &Pneu::current_ball_speed);
    c.property("impact", &Pneu::impact);
    c.property("idloupa", &Pneu::idloupa);
    c.property("is_on_ground", &Pneu::is_on_ground);
    c.method("pousser", &Pneu::pousser);
    c.method("_on_ZoneChasse_body_entered", &Pneu::_on_ZoneChasse_body_entered);
    c.method("_on_ZoneChasse_body_exited", &Pneu::_on_ZoneChasse_body_exited);
    c.method("_on_ZoneTete_body_entered", &Pneu::_on_ZoneTete_body_entered);
    c.method("_on_Balle_body_entered", &Pneu::_on_Balle_body_entered);
    c.method("_on_sound_finished", &Pneu::_on_sound_finished);
    c.method("_on_TimerGarde_timeout", &Pneu::_on_TimerGarde_timeout);
    c.method("_on_TimerRepos_timeout", &Pneu::_on_TimerRepos_timeout);
}

}  // namespace mir::game
