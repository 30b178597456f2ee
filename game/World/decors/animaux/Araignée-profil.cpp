/*
 * Drives the spider from random draws made while it is on the floor. Turning, hopping and stopping
 * only change state; `physics_process` then builds the velocity from that state and makes the
 * move.
 */
#include "game/World/decors/animaux/Araignée-profil.h"

namespace mir::game {

void Araignee_profil::turn() {
    direction = -direction;
    mirror(!mirrored());
    play("marche");
}

void Araignee_profil::jump() {
    // Up is negative y. At 80 against a gravity of 200 the hop lasts 0.8 s, about 40 px of ground
    // at speed 50.
    velocity.y = -jump_height;
    play("saut");
}

void Araignee_profil::random_stop() {
    velocity = {};
    play("pause");
    stop_left = rng_.randf_range(1.0, 5.0);
}

void Araignee_profil::physics_process(double dt) {
    if (stop_left > 0) {
        stop_left -= dt;
        if (stop_left <= 0) turn();
    }
    velocity.y += kGravity * dt;
    if (is_on_floor()) {
        if (is_on_wall()) {
            if (rng_.randf() < wall_jump_chance) jump();
            else turn();
        }
        if (rng_.randf() < jump_chance) jump();
        // Drawn after the hop, so a stop in the same frame clears the take-off speed again.
        if (rng_.randf() < stop_chance) random_stop();
    }
    velocity.x = stop_left > 0 ? 0.0 : speed * double(direction);
    velocity = move_and_slide(velocity, {0, -1});
}

MIR_REGISTER_SCRIPT(Araignee_profil, "World/decors/animaux/Araignée-profil") {
    c.property("speed", &Araignee_profil::speed).exported();
    c.property("jump_height", &Araignee_profil::jump_height).exported();
    c.property("direction", &Araignee_profil::direction);
    c.property("stop_left", &Araignee_profil::stop_left);
    c.method("turn", &Araignee_profil::turn);
    c.method("jump", &Araignee_profil::jump);
    c.method("random_stop", &Araignee_profil::random_stop);
}

}  // namespace mir::game
