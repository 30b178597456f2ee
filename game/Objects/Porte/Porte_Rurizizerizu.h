// The shop's automatic door: "ouvre" when the hero enters its area `Area2D`, "ferme" when he
// leaves it.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Porte_Rurizizerizu : public Node2D {
    MIR_CLASS(Porte_Rurizizerizu, Node2D)
public:
    void ready() override;
    void _on_Area2D_body_entered(Node* body);
    void _on_Area2D_body_exited(Node* body);
};

}  // namespace mir::game
