// Controller of factory world 2 (root "Usine2", group "usine"): the factory entry and switch
// blocks of its row, nothing of its own.
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine_2 : public LevelController {
    MIR_CLASS(Usine_2, LevelController)
public:
    Usine_2() : LevelController("World/Usine-2") {}
};

}  // namespace mir::game
