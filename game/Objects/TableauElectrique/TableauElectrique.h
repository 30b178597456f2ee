// The electric panel: open at start ("ouvert", or "ouvert2" when `decale`); the hand opens and
// closes it; a hero touching the open panel is electrocuted and the panel closes. Children used
// by name: `AnimationPlayer` and the shock area `Area2D`.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class TableauElectrique : public StaticBody2D {
    MIR_CLASS(TableauElectrique, StaticBody2D)
public:
    bool isDoorOpen = true;
    bool decale = false;

    void ready() override;
    void ouvre_porte();
    void _on_Area2D_body_entered(Node* body);
};

}  // namespace mir::game
