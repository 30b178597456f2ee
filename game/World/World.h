// Controller of the test world `World/World`, the hero's proving ground that world 1's `Play`
// button leads to. On entry (its row) it empties the shared sign text, subscribes its repaint to
// the run state's `blocks_switched` (the test world holds no switch blocks, so the repaint
// changes nothing) and opens the wipe over 1.0 s at once. A new press of "pause" leaves for the
// title menu at once. It restores no saved entities: the test world is no world of the save.
#pragma once

#include "game/World/common/LevelController.h"

namespace mir::game {

class World : public LevelController {
    MIR_CLASS(World, LevelController)
public:
    World() : LevelController("World/World") {}
};

}  // namespace mir::game
