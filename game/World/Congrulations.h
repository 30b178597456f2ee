// A label a scene may place (`World/Congrulations`): hidden on entry, shown for good once the run
// state's health is 0 or less.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Congrulations : public Node2D {
    MIR_CLASS(Congrulations, Node2D)
public:
    void ready() override { hide(); }
    void process(double dt) override;
};

}  // namespace mir::game
