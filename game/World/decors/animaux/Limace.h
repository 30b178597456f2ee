// The slug crawls at 10 px/s, turns back at a wall or at an edge (its floor ray ahead `SolAvant`
// off the ground while `SolArriere` still touches), and falls when neither touches.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Limace : public KinematicBody2D {
    MIR_CLASS(Limace, KinematicBody2D)
public:
    static constexpr double kSpeed = 10.0, kGravity = 1600.0;
    Vector2 velocity;
    int direction = -1;
    void ready() override;
    void physics_process(double dt) override;
};

}  // namespace mir::game
