// The turret's wifi wave ("Mob/Lapiwifi_Boss/Onde_wifi"): once in the tree it flies along
// `direction` at `speed` (180 px/s). The hero it meets gets `impact()` with a push along its
// flight, as long as `impact_force` (300), and the wave is gone; it also goes when it meets a body
// of the group "sol" and when its 4 s of life are over.
//
// Scene parts: the area `Touche` (what it meets) and its picture.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Onde_wifi : public Node2D {
    MIR_CLASS(Onde_wifi, Node2D)
public:
    static constexpr double LIFETIME = 4.0;

    Vector2 direction{1, 0};
    double speed = 180;
    double impact_force = 300;

    void ready() override;
    void physics_process(double dt) override;
    void _on_Touche_body_entered(Node* body);
};

}  // namespace mir::game
