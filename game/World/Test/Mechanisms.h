// The machines' test level: every switch, gear, belt, clock, door, cage, cupboard, lift, swing and
// laser, the test shooter, and switch-block tiles (`Map`) that this root repaints at start and on
// every `blocks_switched`, as the factory worlds do; the help line in the player's language.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Mechanisms : public Node2D {
    MIR_CLASS(Mechanisms, Node2D)
public:
    void ready() override;
    void calculate_switch_blocks();
};

}  // namespace mir::game
