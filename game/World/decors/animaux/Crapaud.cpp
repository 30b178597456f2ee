/*
 * Lets the toad fall until its ray reports ground, then skips the move entirely.
 */
#include "game/World/decors/animaux/Crapaud.h"

#include "engine/physics/ray_cast_2d.h"
#include "game/common/node_util.h"

namespace mir::game {

void Crapaud::ready() { util::play_animation(this, "AnimationPlayer", "idle"); }

void Crapaud::physics_process(double dt) {
    auto* floor = get_node_as<RayCast2D>("Sol");
    if (floor && floor->is_colliding()) {
        // Clearing the speed makes a later fall start from rest instead of resuming the old one.
        velocity = {};
        return;
    }
    velocity.y += kGravity * dt;
    velocity = move_and_slide(velocity, Vector2{0, -1});
}

MIR_REGISTER_SCRIPT(Crapaud, "World/decors/animaux/Crapaud") {}

}  // namespace mir::game
