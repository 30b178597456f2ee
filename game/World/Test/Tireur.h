// The test shooter: fires what the sentry robot, the robot-pet mini boss and the robot boss fire,
// the way they fire it (game/Objects/Armes/tirs.h), in turn at every tick of `Cadence` once the
// hero has entered its zone `Zone`: a moving laser, the two turret lasers, a bomb at the hero.
// `sens` is the side it faces (1 right, -1 left).
#pragma once

#include <cstdint>

#include "engine/scene/node2d.h"

namespace mir::game {

class Tireur : public Node2D {
    MIR_CLASS(Tireur, Node2D)
public:
    int64_t sens = -1;
    int64_t tir = 0;  // the next shot: 0 laser, 1 turret lasers, 2 bomb

    void ready() override;
    void tir_laser();
    void tir_tourelle();
    void tir_bombe();
    void _on_Cadence_timeout();
    void _on_Zone_body_entered(Node* body);
};

}  // namespace mir::game
