// Controller of factory world 5 (root "Usine5", group "usine"): the factory entry and switch
// blocks of its row, nothing of its own.
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine5 : public LevelController {
    MIR_CLASS(Usine5, LevelController)
public:
    Usine5() : LevelController("World/Usine5") {}
};

}  // namespace mir::game
