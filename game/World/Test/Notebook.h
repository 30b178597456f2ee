// The drawings' test level: the notebook in the HUD with the pencil owned, every Life grid, the
// organs, the posters and the energy network. Until the hero's hand reaches bodies, the level
// lends him one: "action" uses (`ouvre_porte`) the owner of the nearest body of group "porte"
// within reach.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Notebook : public Node2D {
    MIR_CLASS(Notebook, Node2D)
public:
    static constexpr double kReach = 40;

    void ready() override;
    void physics_process(double dt) override;
    // The stand-in hand: true when something was used.
    bool use_nearest();
};

}  // namespace mir::game
