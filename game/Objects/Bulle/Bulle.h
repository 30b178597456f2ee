// The blinking speech bubble over a character's talk zone. Visible on entering the tree with its
// timer started; every time-out flips its picture (child "Sprite") and restarts the timer (child
// "Timer"), so the timer's period is the half-cycle of the blink.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Bulle : public Node2D {
    MIR_CLASS(Bulle, Node2D)
public:
    void ready() override;
    void _on_Timer_timeout();
};

}  // namespace mir::game
