// The panel button: the hand opens and closes it; a Life grid whose body meets its area is
// started, and paused when it leaves, each at most once per cooldown (`Timer`). Children used by
// name: `AnimationPlayer`, `Area2D`, `Timer`.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class TableauElectriqueBouton : public KinematicBody2D {
    MIR_CLASS(TableauElectriqueBouton, KinematicBody2D)
public:
    bool isDoorOpen = false;

    void ready() override;
    void ouvre_porte();
    void _on_Area2D_body_entered(Node* body);
    void _on_Area2D_body_exited(Node* body);

private:
    bool cooling() const;
    void cool_down();
};

}  // namespace mir::game
