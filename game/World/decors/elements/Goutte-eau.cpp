/*
 * Cycles a drop between falling, lying and starting again, and runs the stain left on the ground.
 * Physics frames count the waits and move the drop, the signals of `Detection` land it, and the
 * end of an animation sends it back to `start_position`. `landed` links these paths: it stops the
 * movement and keeps the landing from playing twice. The splash and the white trace share one
 * class and differ only in `on_ground()`.
 */
#include "game/World/decors/elements/Goutte-eau.h"

#include "engine/anim/animated_sprite.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/common/replacement.h"

namespace mir::game {

namespace {
bool in_any(const Node* n, std::initializer_list<const char*> groups) {
    for (const char* g : groups)
        if (n && n->is_in_group(g)) return true;
    return false;
}
}  // namespace

void Goutte_eau::ready() {
    // Read before the first movement, since each later cycle returns to it.
    start_position = get_position();
    util::connect_method(this, "Detection", "body_entered", "_on_Detection_body_entered");
    util::connect_method(this, "Detection", "area_entered", "_on_Detection_area_entered");
    util::connect_method(this, "AnimatedSprite", "animation_finished", "_on_AnimatedSprite_animation_finished");
    play("goutte");
    hang_ = rng_.randf_range(0.0, kLongestWait);
}

void Goutte_eau::play(const char* anim) {
    auto* s = get_node_as<AnimatedSprite>("AnimatedSprite");
    if (!s) return;
    s->play(anim);
    if (Node* son = get_node_or_null("Son")) {
        son->set("pitch_scale", rng_.randi_range(0, 7) != 0 ? rng_.randf_range(0.9, 1.5) : 1.0);
        util::play_sound(this, "Son");
    }
}

void Goutte_eau::physics_process(double dt) {
    // The hang happens once: nothing here clears `goutte_prete` again, and later cycles use
    // `restart_` instead.
    if (!goutte_prete) {
        velocity = {};
        hang_ -= dt;
        if (hang_ <= 0) goutte_prete = true;
        return;
    }
    // This wait does not hold the drop, which falls from its start as soon as `landed` is cleared.
    // When the wait runs out the speed is set back to 70, and the same frame adds gravity: with a
    // step of 0.1 s it moves at 77.
    if (restart_ >= 0) {
        restart_ -= dt;
        if (restart_ < 0) velocity = {0, kGravity};
    }
    if (landed) return;
    velocity.y += kGravity * dt;
    velocity = move_and_slide(velocity);
}

// A drop already lying does not replay "sol", but each further ground body entering still leaves a
// splash.
void Goutte_eau::land(bool splash) {
    if (!landed) {
        landed = true;
        play("sol");
    }
    if (splash) replacement::drop_in_root(*this, names::kWaterSplash, get_global_position());
}

void Goutte_eau::_on_Detection_body_entered(Node* body) {
    if (!body || body == this) return;
    // Only ground makes a splash; the hero and enemies just end the fall. The verbs below go to
    // any body, whether it stopped the drop or not.
    if (in_any(body, {"sol", "player", "ennemis"})) land(body->is_in_group("sol"));
    for (const char* verb : {"bug", "electricite", "soufleur_de_feu"}) util::call_if_has(body, verb);
}

void Goutte_eau::_on_Detection_area_entered(Node* area) {
    if (in_any(area, {"sol", "player"})) land(false);
}

void Goutte_eau::_on_AnimatedSprite_animation_finished() {
    landed = false;
    set_position(start_position);
    play("goutte");
    restart_ = rng_.randf_range(0.0, kLongestWait);
}

void Goutte_eau_sol::ready() {
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    util::set_shown(this, "TacheblancheSol", false);
    if (auto* s = get_node_as<AnimatedSprite>("AnimatedSprite")) {
        // The animation's end frees the node, so the stain is seen only if the timer fires first.
        s->connect("animation_finished", Callable(this, "queue_free"));
        s->play("tache");
    }
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
}

void Goutte_eau_sol::_on_Timer_timeout() {
    if (!on_ground()) {
        queue_free();
        return;
    }
    util::set_shown(this, "TacheblancheSol", true);
}

// Both rays must hit, so a trace with one ray past an edge is removed; a missing ray counts as no
// ground. The forced update makes the answer current instead of left from an earlier frame.
bool tace_blanche_sol::on_ground() {
    for (const char* path : {"Rayon1", "Rayon2"}) {
        auto* ray = get_node_as<RayCast2D>(path);
        if (!ray) return false;
        ray->force_raycast_update();
        if (!ray->is_colliding()) return false;
    }
    return true;
}

MIR_REGISTER_SCRIPT(Goutte_eau, names::kWaterDrop) {
    c.property("landed", &Goutte_eau::landed);
    c.property("goutte_prete", &Goutte_eau::goutte_prete);
    c.property("velocity", &Goutte_eau::velocity);
    c.method("_on_Detection_body_entered", &Goutte_eau::_on_Detection_body_entered);
    c.method("_on_Detection_area_entered", &Goutte_eau::_on_Detection_area_entered);
    c.method("_on_AnimatedSprite_animation_finished", &Goutte_eau::_on_AnimatedSprite_animation_finished);
}

MIR_REGISTER_SCRIPT(Goutte_eau_sol, names::kWaterSplash) {
    c.method("_on_Timer_timeout", &Goutte_eau_sol::_on_Timer_timeout);
}
MIR_REGISTER_SCRIPT(tace_blanche_sol, names::kWhiteTrace) {}

}  // namespace mir::game
