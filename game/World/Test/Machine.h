// A stand-in level machine for the activation zones' test level: it counts the `start()` and
// `stop()` calls it gets, hums a looping sound, ticks a timer, puffs particles and carries what
// stands on its conveyor; `stop()` stops its puffs and `start()` starts them again.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Machine : public Node2D {
    MIR_CLASS(Machine, Node2D)
public:
    int64_t starts = 0;
    int64_t stops = 0;
    int64_t ticks = 0;  // timer firings

    void ready() override;
    void start();
    void stop();
};

}  // namespace mir::game
