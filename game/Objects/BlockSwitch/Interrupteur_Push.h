// The push switch: a body of "player" or "balle" entering `ZOne_detection` outside the cooldown
// sounds the switch, flips its own position (animations "ouvert" / "ferme") and inverts every
// member of the group named by `ouvre_quoi`. A member without `invert()` is skipped with a line.
//
// Children: Area2D `ZOne_detection`, Timer `Cooldown`, AnimationPlayer `AnimationPlayer`, sound
// `Son`.
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Interrupteur_Push : public KinematicBody2D {
    MIR_CLASS(Interrupteur_Push, KinematicBody2D)
public:
    std::string ouvre_quoi = "bloc1";
    bool ouvert = false;

    void ready() override;
    void _on_ZOne_detection_body_entered(Node* body);
};

}  // namespace mir::game
