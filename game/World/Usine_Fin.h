// Controller of the nature world `World/Usine_Fin`. On entry (its row): the game unpaused, the
// wipe opened over 1.0 s after 0.25 s; then the sun starts (the animation player under
// `Fond_Ciel/Ciel/soleil` plays its current animation); no dialog reset, no saved entities, no
// switch blocks. `quitter()` (called by the credits train) closes the wipe over 1 s and starts the
// timer `Load` with its own duration, whose end opens the logo screen; `mesanges()` sends titmice
// after the heroes.
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine_Fin : public LevelController {
    MIR_CLASS(Usine_Fin, LevelController)
public:
    Usine_Fin() : LevelController("World/Usine_Fin") {}

    void quitter();
    void mesanges();

protected:
    void after_wipe() override;
};

}  // namespace mir::game
