/*
 * Moves a wandering blob that sticks to the hero, slows him and can be stamped flat. Each physics
 * frame either holds it still or picks following or wandering, then applies bounce, gravity and
 * the slide. The sticky zone's handlers record each slowing in `slowed_`, and an entry is paid
 * back once, when its body leaves the zone or when the blob leaves the tree.
 */
#include "game/Mob/Bloblo.h"

#include "engine/anim/animation_player.h"
#include "engine/physics/area_2d.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

const StateKind Bloblo::kKind{.family = StateKind::Family::Blob, .speed = kCalm};

void Bloblo::physics_process(double dt) {
    mirror_sprite();
    // `_on_TimerFlat_timeout()` clears `is_flat` as it asks for "Grow", so the state test is what
    // holds the blob still while it swells back.
    if (is_flat || state() == "Grow") {
        velocity.x = 0;
        return;
    }
    if (followed()) {
        follow_step();
    } else {
        if (touched_wall()) {
            direction = -direction;
            if (Timer* t = timer("IdleTimer")) t->start();
        } else {
            velocity.x = speed * double(direction);
        }
        if (rng_.randf() < 0.5) travel("Walk");
    }
    bounce();
    velocity.y += gravity * dt;
    velocity = move_and_slide(velocity, Vector2{0, -1});
}

void Bloblo::behaviour_draw() {
    switch (rng_.randi_range(1, 4)) {
        case 1:
            travel("Walk");
            direction = rng_.randf() < 0.5 ? -1 : 1;
            break;
        case 2:
            travel("Idle");
            velocity.x = 0;
            break;
        case 3:
            travel("Walk");
            velocity.x = rng_.randf_range(-speed, speed);
            break;
        default:
            travel("Walk");
            velocity.x = speed;
            break;
    }
}

void Bloblo::set_head(bool on) {
    if (auto* tete = get_node_as<Area2D>("Tete")) tete->set_monitoring(on);
}

void Bloblo::_on_Tete_body_entered(Node* body) {
    const bool hero = pets::is_player(body);
    if (!hero && !(body && body->is_in_group("baril"))) return;
    if (!pets::is_falling(body)) return;
    velocity = {};
    // A second landing while it is flat restarts nothing, but the hero still gets his bounce
    // below.
    if (!is_flat) {
        travel("Flat");
        util::play_animation(this, "AnimationSplatch", "Splatch");
        is_flat = true;
        if (Timer* t = timer("TimerFlat")) t->start();
        set_head(false);
    }
    if (hero) util::call_if_has(body, "force_jump");
}

void Bloblo::_on_TimerFlat_timeout() {
    travel("Grow");
    is_flat = false;
    if (Timer* t = timer("TimerFlat")) t->stop();
    set_head(true);
}

void Bloblo::slow(Node* body) {
    pets::scale_property(body, "speed", 4, true);
    pets::scale_property(body, "jump_velocity", 3, true);
    slowed_.emplace_back(body);
}

// The factors must mirror those in `slow()`: a walking speed of 200 goes down to 50 and comes back
// as 200.
void Bloblo::give_back(Node* body) {
    pets::scale_property(body, "jump_velocity", 3, false);
    pets::scale_property(body, "speed", 4, false);
}

void Bloblo::_on_ZoneColle_body_entered(Node* body) {
    if (!pets::is_player(body)) return;
    player_reference = NodeRef(body);
    slow(body);
    speed = kSticky;
    follow_step();
}

void Bloblo::_on_ZoneColle_body_exited(Node* body) {
    // Only what it slowed, and each slowing once.
    for (auto it = slowed_.begin(); it != slowed_.end(); ++it) {
        // The body is matched by identity, not by group. Returning soon after the erase also
        // matters, as the erase invalidates the loop's iterator.
        if (it->get() != body) continue;
        slowed_.erase(it);
        speed = kCalm;
        give_back(body);
        return;
    }
}

void Bloblo::exit_tree() {
    for (const NodeRef& r : slowed_)
        if (Node* body = r.get()) give_back(body);
    // Emptied so that a later zone exit finds nothing to give back twice.
    slowed_.clear();
}

MIR_REGISTER_SCRIPT(Bloblo, "Mob/Bloblo") {}

}  // namespace mir::game
