// The Life grid's on-off switch: a static body whose use flips it and starts or pauses the grid
// it belongs to; a debounce timer ("Timer") swallows uses that come too close together. The grid's
// own calls (`ouvert`, `ferme`) change only its look and state.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class InterrupteurGameOfLife : public StaticBody2D {
    MIR_CLASS(InterrupteurGameOfLife, StaticBody2D)
public:
    bool active = false;

    void ready() override;
    void ouvert();
    void ferme();
    void ouvre_porte();
    void _on_Timer_timeout();

private:
    bool debouncing() const;
};

}  // namespace mir::game
