// Shared code of the level controllers: the switch-block repaint, the level's solid tiles, the
// wipe of a scene's HUD and the entry sequence every factory world runs when it opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mir {
class Node;
class SceneTree;
class TileMap;
}  // namespace mir

namespace mir::game {
class Transition;
}

namespace mir::game::level {

// One switch-block pair: the tile shown in phase true and its twin shown in phase false.
struct SwitchPair {
    int phase_true;
    int phase_false;
};
// Worlds 1 to 5: 6 / 5 and 8 / 7.
const std::vector<SwitchPair>& pairs_worlds_1_to_5();
// Worlds 6 and 7: the same plus 22 / 23 and 20 / 21.
const std::vector<SwitchPair>& pairs_worlds_6_7();
// The test world `World/World-origine`: 2 / 4 and 5 / 3.
const std::vector<SwitchPair>& pairs_world_origine();

// Swaps the cells of `map` so they show `phase`'s tiles; other tiles are never touched.
// Returns the number of cells changed (0 when the phase is already shown). Rebuilds the map's
// collision when it offers `rebuild_collision` and something changed.
int repaint_switch_blocks(TileMap* map, bool phase, const std::vector<SwitchPair>& pairs);

// The transition overlay of a scene: "UI/Transition" under `root`, or null.
Transition* transition_of(Node* root);

// The dialog system back to rest: its idle timeline "Fin", "Mecanique/DialogueEnCours" at "0".
void rest_dialog(SceneTree& tree);

// The entry sequence of the factory worlds, on `root` (the level root, whose controller runs it):
// the dialog system to "Fin" with "Mecanique/DialogueEnCours" at "0"; one frame later the saved
// entities of `world` come back, `before_wipe` runs, the wipe opens (1.0 s after 0.25 s), the
// shared sign text is emptied and `after_wipe` runs (repaint, language choices).
void run_entry(Node* root, const std::string& world, std::function<void()> before_wipe,
               std::function<void()> after_wipe);

}  // namespace mir::game::level
