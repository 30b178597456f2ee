// A lift's platform: a kinematic body that uses its parent lift once (`ouvre_porte`) as soon as
// it is in the level.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Platform : public KinematicBody2D {
    MIR_CLASS(Platform, KinematicBody2D)
public:
    void ready() override;
};

}  // namespace mir::game
