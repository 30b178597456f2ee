// The pinned body inside a gear: it records where it starts (with linear damping 10 and angular
// damping 0.1) and is put back there with no linear velocity at every step, so it only turns in
// place, driven by its torque or by the gears it touches.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class CorpsEngrenage : public RigidBody2D {
    MIR_CLASS(CorpsEngrenage, RigidBody2D)
public:
    void ready() override;
    void physics_process(double dt) override;
    Vector2 home() const { return home_; }

private:
    Vector2 home_;
};

}  // namespace mir::game
