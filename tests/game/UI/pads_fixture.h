// A HUD with the real pads for the pads' tests: a level root "Pads" with the child "UI" holding
// the item pad and the direction pad, stand-in thrown cassettes and cassette panels, and helpers
// to touch the screen at a pad's button.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/node2d.h"
#include "game/UI/Manette/Manette_action.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// A thrown cassette: counts what the pad asks it to play.
class StandInK7 : public Node2D {
    MIR_CLASS(StandInK7, Node2D)
public:
    StandInK7() { add_to_group("k7"); }
    std::vector<int64_t> played;
    void _load_and_play_cassette(int64_t index) { played.push_back(index); }
};

// A radio-cassette panel: counts its refreshes.
class StandInMenuK7 : public Node2D {
    MIR_CLASS(StandInMenuK7, Node2D)
public:
    StandInMenuK7() { add_to_group("MenuK7"); }
    int refreshes = 0;
    void update_cassette_visibility() { ++refreshes; }
};

class PadsTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the HUD scene under the OS name `os` (the pads read it at start).
    void start(const std::string& os = "X11");
    game::Manette_action* item_pad();
    Node* direction_pad();
    // A finger on (or off) the centre of the touch button `button` of `pad`.
    void touch(Node* pad, const std::string& button, bool down, int finger = 0);
    void tap(Node* pad, const std::string& button, int finger = 0);
    // Presses and releases an action over two ticks.
    void hit(const std::string& action);
    std::string label(const std::string& path);
    // The cell of items.png the frame `frame` shows.
    int picture(const std::string& frame);
};

}  // namespace mir::test
