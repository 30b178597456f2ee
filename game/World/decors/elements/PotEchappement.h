// The exhaust puff a car leaves behind it: its smoke particles start when it enters the level,
// and it frees itself once they are spent (a car makes one per physics frame while accelerating,
// so a puff must not outlive its smoke).
//
// Scene parts: the one-shot particles `Fumee`.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class PotEchappement : public Node2D {
    MIR_CLASS(PotEchappement, Node2D)
public:
    void ready() override;
};

}  // namespace mir::game
