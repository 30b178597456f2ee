/*
 * Flies a body to a fixed point by setting its position directly, without a collision move.
 * `fly()` recomputes the velocity from `target_position` on each step, so `reflect()` only has to
 * change the point.
 */
#include "game/Mob/Projectile.h"

#include "engine/scene/scene_tree.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Projectile::reflect(Vector2 new_target) {
    is_reflected = true;
    set_target(new_target);
    look_at(new_target);
}

// Sideways movement wins however small: velocity (-3, 200) with a force of (30, 40) gives (-50,
// 0). At rest the push points up.
Vector2 Projectile::push() const {
    Vector2 axis = velocity.x > 0   ? Vector2{1, 0}
                   : velocity.x < 0 ? Vector2{-1, 0}
                   : velocity.y > 0 ? Vector2{0, 1}
                                    : Vector2{0, -1};
    return axis * impact_force.length();
}

bool Projectile::fly(double speed, double dt) {
    const Vector2 at = get_global_position();
    velocity = (target_position - at).normalized() * speed;
    set_global_position(at + velocity * dt);
    // Tested after the step, so a slight overshoot also counts as arrival. With steps of 5 px and
    // 12 px to go, 7 remain and it flies on; then 2 remain and it is removed.
    if (get_global_position().distance_to(target_position) >= speed * dt) return false;
    queue_free();
    return true;
}

void Projectile::returned_touch(Node* body) {
    if (!is_reflected || !body || !get_tree()) return;
    if (body->is_in_group("phone")) util::call_if_has(body, "craquage");
    // The nearest hero is measured from this projectile, not from the smiley.
    if (body != this && body->is_in_group("smiley"))
        if (Node2D* nearest = util::nearest_in_group(get_tree(), names::kPlayer, get_global_position()))
            util::call_if_has(body, "reflect", {nearest->get_global_position()});
}

// The base of the projectiles' scripts: what the shooters and the umbrella call.
MIR_REGISTER_SCRIPT(Projectile, "Mob/Projectile") {
    c.property("is_reflected", &Projectile::is_reflected);
    c.property("target_position", &Projectile::target_position);
    c.property("velocity", &Projectile::velocity);
    c.method("set_target", &Projectile::set_target);
    c.method("reflect", &Projectile::reflect);
}

}  // namespace mir::game
