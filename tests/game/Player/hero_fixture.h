// A booted game tree with the real hero in a small level: a long floor (top at y = 0) and
// whatever the test adds, plus helpers to hold and tap input actions over frames.
#pragma once

#include <algorithm>
#include <string>

#include "engine/input/input.h"
#include "game/Player/Player.h"
#include "game/support/game_fixture.h"

namespace mir::test {

class HeroTest : public GameTest {
protected:
    // Builds and loads a level: the floor, `extra` (JSON node objects, comma-separated) and the
    // hero at `at`. Returns the hero after `settle` frames.
    game::Player* level(const std::string& extra = "", Vector2 at = {0, -12}, int settle = 10,
                        const std::string& floor = "[[-2000, 0], [2000, 0], [2000, 40], [-2000, 40]]");

    // Press on the next frame, release the frame after.
    void tap(const std::string& a) {
        press(a);
        step();
        release(a);
    }

    // Highest rise of `h` above its standing height during one jump, "jump" held or tapped.
    double peak_rise(game::HeroCore* h, bool hold) {
        double y0 = h->get_position().y;
        press("jump");
        double top = y0;
        for (int i = 0; i < 90; ++i) {
            step();
            if (!hold && i == 0) release("jump");
            top = std::min(top, h->get_position().y);
        }
        release("jump");
        return y0 - top;
    }

    // JSON for a static box and for an instance of a scene.
    static std::string box(const std::string& name, double x0, double y0, double x1, double y1);
    static std::string inst(const std::string& scene, const std::string& name, Vector2 pos,
                            const std::string& props = "");

    game::Player* P = nullptr;
};

}  // namespace mir::test
