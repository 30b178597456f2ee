// Conveyor belts: static bodies that carry what stands on them at their constant belt speed (a
// scene setting). Every belt plays "droite" (AnimationPlayer `AnimationPlayer`) on entering the
// level; this one also turns its five rollers `Rouleau1`..`Rouleau5` by `vitesse_rotation`
// radians every frame. The variants are `Tapis-roulantV3` and `Tapis-roulant_V2`.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Tapis_roulant : public StaticBody2D {
    MIR_CLASS(Tapis_roulant, StaticBody2D)
public:
    double vitesse_rotation = 1.0;

    void ready() override;
    void process(double dt) override;

protected:
    bool turns_rollers_ = true;
};

}  // namespace mir::game
