// The falling stone ("Objects/Eau/Scenes/Stone", a member of "baril" in its scene): it gains
// `gravity` px/s of fall every physics frame up to `max_speed` and slides on what it meets. In
// water (`in_water()`) its gravity is cut to a third (35, 11, 3) and its top speed to 200 px/s.
// Its `velocity` is its `motion`, read by the springs it splashes.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Stone : public KinematicBody2D {
    MIR_CLASS(Stone, KinematicBody2D)
public:
    int64_t gravity = 35;
    Vector2 motion;
    double max_speed = 450;
    double max_speed_in_water = 200;

    void initialize(Vector2 pos) { set_global_position(pos); }
    void in_water();

    void physics_process(double dt) override;
};

}  // namespace mir::game
