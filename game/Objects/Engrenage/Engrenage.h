// Gears. The torque gears (`Engrenage`, and `Engrenage_moyen_fou` that never clicks) give their
// pinned body `Corps` a constant torque of `vitesse_de_rotation`; the driven gear clicks (`Son`)
// when an area of "engrenage" enters its teeth area `Dents` or a body of "engrenage" touches its
// body. The pinned body (`CorpsEngrenage`) is put back where it started at every step, so it
// only turns in place.
#pragma once

#include "engine/physics/physics_body_2d.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class CorpsEngrenage : public RigidBody2D {
    MIR_CLASS(CorpsEngrenage, RigidBody2D)
public:
    void ready() override;
    void physics_process(double dt) override;
    Vector2 home() const { return home_; }

private:
    Vector2 home_;
};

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

class Engrenage_moyen_fou : public Engrenage {
    MIR_CLASS(Engrenage_moyen_fou, Engrenage)
public:
    Engrenage_moyen_fou() { clicks_ = false; }
};

}  // namespace mir::game
