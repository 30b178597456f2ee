/*
 * Alternates walks and pauses on frame time, and the hero's touch holds the walking clocks. The
 * clocks and signal handlers only choose the velocity; the move itself runs every frame, whatever
 * the state.
 */
#include "game/World/decors/animaux/Souris.h"

#include "game/common/node_util.h"

namespace mir::game {

Souris::Souris() {
    walk_left = rng_.randf_range(3.0, 9.0);
    change_interval = rng_.randf_range(0.5, 1.5);
}

void Souris::ready() {
    util::connect_method(this, "souris", "body_entered", "_on_souris_body_entered");
    util::connect_method(this, "souris", "body_exited", "_on_souris_body_exited");
}

void Souris::change_direction() {
    is_moving = true;
    const double side = rng_.randf() < 0.5 ? -1.0 : 1.0;
    velocity = {side * rng_.randf_range(5.0, 30.0), 0};
    change_interval = rng_.randf_range(0.5, 1.5);
}

void Souris::process(double dt) {
    if (can_walk && !hero_touch) {
        walk_left -= dt;
        since_change += dt;
        if (walk_left <= 0) {
            can_walk = false;
            // Draws the length of the next walk now, ready for when the pause ends.
            walk_left = rng_.randf_range(1.0, 3.0);
        }
        // Also tested in the frame that ends a walk, so a pause can begin with a fresh velocity.
        if (since_change >= change_interval) {
            change_direction();
            since_change = 0;
        }
    }
    if (!can_walk) {
        pause_time += dt;
        // The limit is drawn again each frame, so a pause lasts at least 0.5 s and tends to end
        // early: at 0.75 s a frame has an even chance of ending it.
        if (pause_time >= rng_.randf_range(0.5, 1.0)) {
            can_walk = true;
            pause_time = 0;
            change_direction();
        }
    }
    if (move_until_contact(dt)) change_direction();
    play(hero_touch || (can_walk && is_moving) ? "marche" : "idle");
    face_by_velocity();
}

void Souris::_on_souris_body_entered(Node* body) {
    auto* hero = dynamic_cast<Node2D*>(body);
    if (!is_hero(hero)) return;
    hero_touch = true;
    play("marche");
    const Vector2 to = (hero->get_global_position() - get_global_position()).normalized();
    // Only the sideways part is kept, so a hero at 45 degrees above draws it at about 42 px/s, not
    // 60.
    velocity = {to.x * kRunSpeed, 0};
}

void Souris::_on_souris_body_exited(Node* body) {
    if (!is_hero(body)) return;
    hero_touch = false;
    pause_time = 0;
    change_direction();
}

MIR_REGISTER_SCRIPT(Souris, "World/decors/animaux/Souris") {
    c.property("can_walk", &Souris::can_walk);
    c.property("is_moving", &Souris::is_moving);
    c.property("hero_touch", &Souris::hero_touch);
    c.method("_on_souris_body_entered", &Souris::_on_souris_body_entered);
    c.method("_on_souris_body_exited", &Souris::_on_souris_body_exited);
}

}  // namespace mir::game
