// Gears. The torque gears (`Engrenage`, and `Engrenage_moyen_fou` that never clicks) give their
// pinned body `Corps` a constant torque of `vitesse_de_rotation`; the driven gear clicks (`Son`)
// when an area of "engrenage" enters its teeth area `Dents` or a body of "engrenage" touches its
// body. The pinned body is a `CorpsEngrenage`.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Engrenage : public Node2D {
    MIR_CLASS(Engrenage, Node2D)
public:
    double vitesse_de_rotation = 0;

    void ready() override;
    void clique();
    void _on_Dents_area_entered(Node* area);
    void _on_Corps_body_entered(Node* body);

protected:
    bool clicks_ = true;
};

}  // namespace mir::game
