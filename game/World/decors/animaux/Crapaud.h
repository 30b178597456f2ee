// The toad: it sits ("idle") and drops under gravity until its floor ray `Sol` touches.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Crapaud : public KinematicBody2D {
    MIR_CLASS(Crapaud, KinematicBody2D)
public:
    static constexpr double kGravity = 800.0;
    Vector2 velocity;
    void ready() override;
    void physics_process(double dt) override;
};

}  // namespace mir::game
