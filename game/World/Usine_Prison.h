// Controller of the prison level (root "Usine_Prison", group "usine"): on entry (its row) it
// opens the wipe over 1.0 s after 0.25 s and puts the dialog system back to rest ("Fin", with
// "Mecanique/DialogueEnCours" at "0"). It restores no saved entities, paints no switch blocks
// and leaves the sign text alone.
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine_Prison : public LevelController {
    MIR_CLASS(Usine_Prison, LevelController)
public:
    Usine_Prison() : LevelController("World/Usine_Prison") {}
};

}  // namespace mir::game
