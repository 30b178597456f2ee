/*
 * Moves the slug each physics step from two floor rays and a wall test.
 */
#include "game/World/decors/animaux/Limace.h"

#include "engine/physics/ray_cast_2d.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

bool touches(Node* n, const char* ray) {
    auto* r = n->get_node_as<RayCast2D>(ray);
    return r && r->is_colliding();
}

}  // namespace

void Limace::ready() { util::play_animation(this, "AnimationPlayer", "rampe"); }

void Limace::physics_process(double dt) {
    const bool front = touches(this, "SolAvant"), back = touches(this, "SolArriere");
    if (!front && !back) {
        // The fall gathers from step to step: 0.1 s without ground adds 160 px/s.
        velocity.x = 0;
        velocity.y += kGravity * dt;
    } else {
        // Only the front ray touching counts as ground, so the slug walks on without turning.
        if ((back && !front) || is_on_wall()) {  // the edge is ahead, or a wall
            direction = -direction;
            set_scale({-get_scale().x, get_scale().y});
        }
        // The 1 px/s downward keeps it against the floor and replaces any fall speed.
        velocity = {kSpeed * double(direction), 1};
    }
    velocity = move_and_slide(velocity, Vector2{0, -1});
}

MIR_REGISTER_SCRIPT(Limace, "World/decors/animaux/Limace") { c.property("direction", &Limace::direction); }

}  // namespace mir::game
