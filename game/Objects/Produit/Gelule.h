// The capsule ("Objects/Produit/Gelule"), a kinematic body that the robot cashier hands out:
// it plays "gelule_item"; its area `Zone` remembers the last hero that entered; the hand on it
// (`ouvre_porte`) has that hero eat it once (`Mange_gelule`), and the run state's `gelule` sets his
// health to full and sends the death flies away. It hides, plays its first sound `Son`, then the
// second `Son2`, and goes when that ends. Before a hero has entered, the hand does nothing.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Gelule : public KinematicBody2D {
    MIR_CLASS(Gelule, KinematicBody2D)
public:
    bool deja_mange = false;
    NodeRef hero;  // the last body of "player" that entered the area

    void ouvre_porte();
    void _on_Zone_body_entered(Node* body);
    void _on_Son_finished();
    void ready() override;
};

}  // namespace mir::game
