// Controller of the first test world `World/World-origine`: the test world's entry of its row
// (sign text emptied, repaint subscribed to `blocks_switched`, wipe opened over 1.0 s at once,
// "pause" back to the title menu), with switch blocks in its tile map `WorldMap`: tiles 2 and 5
// in phase true, 4 and 3 in phase false.
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class World_origine : public LevelController {
    MIR_CLASS(World_origine, LevelController)
public:
    World_origine() : LevelController("World/World-origine") {}
};

}  // namespace mir::game
