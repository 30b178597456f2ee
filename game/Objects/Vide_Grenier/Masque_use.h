// A loose mask (scene "Objects/Vide_Grenier/Masque_use"): a rigid body dropped by a masked robot
// whose mask the umbrella took off. A body touching its area `Zone` while no animation plays
// makes it play "bouge".
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Masque_use : public RigidBody2D {
    MIR_CLASS(Masque_use, RigidBody2D)
public:
    void _on_Zone_body_entered(Node* body);
    void ready() override;
};

}  // namespace mir::game
