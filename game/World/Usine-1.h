// Controller of factory world 1 (root "Usine1", group "usine"): the factory entry of its row
// (saved entities of "Usine1", switch blocks of `Map`, the two tutorial birds under `Objets`
// that fit the language and the machine). The button `Play` (beside the exit door; the scene
// connects its "pressed" here) closes the wipe over 1.0 s and starts `Load` with 1.0 s, whose
// end opens the test world `World/World`.
#pragma once

#include <string>
#include <vector>

#include "game/World/common/LevelController.h"

namespace mir::game {

class Usine_1 : public LevelController {
    MIR_CLASS(Usine_1, LevelController)
public:
    Usine_1() : LevelController("World/Usine-1") {}

    // The six tutorial birds, as node names under `Objets`.
    static std::vector<std::string> all_birds();

    void _on_Play_pressed();
};

}  // namespace mir::game
