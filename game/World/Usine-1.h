// Controller of factory world 1 (root "Usine1", group "usine"). On entry it runs the common level
// entry (idle dialog, saved entities of "Usine1" back, wipe opened, sign text emptied), then
// subscribes its repaint to the run state's `blocks_switched` and paints the switch blocks of its
// tile map `Map` in the current phase, and shows the two tutorial birds under `Objets` that fit
// the language and the machine (phone or computer, by the operating system's name).
//
// The button `Play` (beside the exit door; the scene connects its "pressed" and the timer
// `Load`'s "timeout" here) closes the wipe over 1.0 s and starts `Load` with 1.0 s, whose end
// opens the test world `World/World`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/common/names.h"

namespace mir::game {

class Usine_1 : public Node2D {
    MIR_CLASS(Usine_1, Node2D)
public:
    static constexpr const char* kWorldName = "Usine1";
    static constexpr const char* kLoadScene = names::kWorld1Loader;

    // The two birds shown for a language and machine, as node names under `Objets`.
    static std::vector<std::string> birds_shown(const std::string& language, bool phone);
    static const std::vector<std::string>& all_birds();

    void calculate_switch_blocks();
    void choose_tutorial_birds();
    void _on_Play_pressed();
    void _on_Load_timeout();

    void ready() override;
};

}  // namespace mir::game
