/*
 * Fades the caller's strength in proportion to itself, camera or not: at fade 5 and dt 0.1,
 * strength 10 becomes 5 before the offset is drawn.
 */
#include "game/Player/camera_shake.h"

#include "engine/os/random.h"
#include "engine/render/camera_2d.h"

namespace mir::game {

void shake_step(Node* body, double& strength, double fade, double dt, RandomNumberGenerator& rng) {
    auto* cam = body->get_node_as<Camera2D>("Camera2D");
    if (strength > 0) {
        strength += (0.0 - strength) * (fade * dt);
        Vector2 o{rng.randf_range(-strength, strength), rng.randf_range(-strength, strength)};
        if (cam) cam->offset = o;
    } else if (cam) {
        cam->offset = {0, 0};
    }
}

}  // namespace mir::game
