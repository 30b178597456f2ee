// The acid clouds. `Mob/NuageAcide` floats to and fro at 22 px/s, turning 350 px either side of
// where it started; the hero entering its detection area `Detection` turns it toward him, and his
// leaving turns it back. `Mob/NuageAcide2` only plays its "idle" over and over. Neither hurts by
// itself. Scene parts: the face `NuageAcidevisage`, the `AnimationPlayer` ("idle"), `Detection`;
// the still cloud has a `VisibilityNotifier2D`.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class NuageAcide : public KinematicBody2D {
    MIR_CLASS(NuageAcide, KinematicBody2D)
public:
    static constexpr double SPEED = 22;
    double maxDistance = 700;
    Vector2 direction{-1, 0};
    Vector2 initialPosition;

    void turn();
    void _on_Detection_body_entered(Node* body);
    void _on_Detection_body_exited(Node* body);
    void ready() override;
    void physics_process(double dt) override;
};

class NuageAcide2 : public Node2D {
    MIR_CLASS(NuageAcide2, Node2D)
public:
    void idle();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;
};

}  // namespace mir::game
