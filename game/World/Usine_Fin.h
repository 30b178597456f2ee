// Controller of the nature world `World/Usine_Fin`. On entry it unpauses the game, opens the wipe
// over 1.0 s after 0.25 s and starts the sun (the animation player under `Fond_Ciel/Ciel/soleil`
// plays its current animation); no dialog reset, no saved entities, no switch blocks.
// `quitter()` (called by the credits train) closes the wipe over 1 s and starts the timer `Load`
// with its own duration, whose end opens the logo screen; `mesanges()` sends titmice after the
// heroes.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Usine_Fin : public Node2D {
    MIR_CLASS(Usine_Fin, Node2D)
public:
    void quitter();
    void mesanges();
    void _on_Load_timeout();

    void ready() override;
};

}  // namespace mir::game
