/*
 * Moves by the velocity left from the frame before, then counts down while can_jump holds and hops
 * when the wait runs out. The hero's touch leaps at once and restarts the same wait.
 */
#include "game/World/decors/animaux/grenouille.h"

#include "game/common/node_util.h"

namespace mir::game {

grenouille::grenouille() {
    jump_period = rng_.randf_range(1.0, 3.0);
    jump_wait = jump_period;
}

void grenouille::ready() { util::connect_method(this, "grenouille", "body_entered", "_on_grenouille_body_entered"); }

void grenouille::process(double dt) {
    const bool touched = move_until_contact(dt);
    if (can_jump) jump_wait -= dt;
    if (jump_wait <= 0) {
        velocity = {rng_.randf_range(-1.0, 1.0) * kSideways, -kHop};
        play("saut");
        can_jump = false;
        // Without this refill the wait would stay at or below zero and every frame would hop
        // again.
        jump_wait = jump_period;
    } else {
        velocity.y += kGravity * dt;
    }
    if (touched) can_jump = true;
    if (can_jump && rng_.randf() < kIdleChance) play("idle");
    face_by_velocity();
}

void grenouille::_on_grenouille_body_entered(Node* body) {
    if (!is_hero(body)) return;
    play("saut");
    // The upward speed is replaced, not added to, so a leap begun in a fall still rises 300² / (2
    // × 500) = 90 px.
    velocity = {-velocity.x, -kLeap};
    can_jump = false;
    jump_wait = jump_period;
}

MIR_REGISTER_SCRIPT(grenouille, "World/decors/animaux/grenouille") {
    c.property("can_jump", &grenouille::can_jump);
    c.property("jump_period", &grenouille::jump_period);
    c.property("jump_wait", &grenouille::jump_wait);
    c.method("_on_grenouille_body_entered", &grenouille::_on_grenouille_body_entered);
}

}  // namespace mir::game
