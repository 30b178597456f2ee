// Controller of factory world 3 (root "Usine3", group "usine"): the factory entry and switch
// blocks of its row, then the tutorial birds under `Objets` in the player's language: in French
// `OIseau_Tuto` and `OIseau_Tuto_K7`, in any other language `OIseau_Tuto_ENG` and
// `OIseau_Tuto_K7_ENG` (the others hidden).
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine_3 : public LevelController {
    MIR_CLASS(Usine_3, LevelController)
public:
    Usine_3() : LevelController("World/Usine-3") {}
};

}  // namespace mir::game
