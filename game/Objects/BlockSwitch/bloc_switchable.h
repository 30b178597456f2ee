// A block that a push switch opens ("vide": it vanishes and lets the hero through) or closes
// ("blocage": solid again); the animations switch its collision shape. Each change plays its
// sound, which `TimerSon` cuts.
//
// Children: CollisionShape2D, AnimationPlayer `AnimationPlayer`, sound `Son`, Timer `TimerSon`.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class bloc_switchable : public KinematicBody2D {
    MIR_CLASS(bloc_switchable, KinematicBody2D)
public:
    bool ouvert = false;

    void ready() override;
    void invert();
    void ouvre();
    void ferme();
    void _on_TimerSon_timeout();

private:
    void change(bool open);
};

}  // namespace mir::game
