// The limbo's speed portal: a small ball ("blanche") that gives a body of "player" entering its
// area `Area2D` its `Speed_player()` boost and then frees itself.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class BouleBlancheSPeedLimbe : public StaticBody2D {
    MIR_CLASS(BouleBlancheSPeedLimbe, StaticBody2D)
public:
    void _on_Area2D_body_entered(Node* body);
    void ready() override;

private:
    bool used_ = false;
};

}  // namespace mir::game
