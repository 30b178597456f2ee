// A failed check at world 5's gate and the way back: the hero walks up to the camera guard with
// no drawing saved, is taken to the prison, and the prisoner walks out of his cell (the dozing
// guard's key taken in passing, the bars and the gate opened with it) into the cupboard, which
// gives the hero back by the exit to world 5's gate. Injected actions only.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/prison_world_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/Player/Mirdolan_Prisonnier.h"
#include "game/Player/Player.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

constexpr uint64_t kSeed = 5;

TEST(PrisonWalk, AFailedGateCheckLeadsIntoThePrisonAndItsCupboardBackToTheGate) {
    ReplayRoad road("World/Usine-5", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    std::ostringstream replay;
    auto act = [&](const std::string& a, bool down) {
        replay << tree.frame() << ' ' << a << (down ? " press\n" : " release\n");
        down ? Input::of(tree).action_press(a) : Input::of(tree).action_release(a);
    };
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    auto until = [&](const std::function<bool()>& pred, int max) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return true;
            tree.tick();
        }
        return pred();
    };
    auto hero_x = [&] {
        auto* n = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
        return n ? n->get_global_position().x : -1.0;
    };

    ASSERT_TRUE(until([&] { return scene_is("Usine5"); }, 10));
    for (int i = 0; i < 90; ++i) tree.tick();  // the wipe opens
    // Over the save-point character (a solid body) to the gate, where the guard turns,
    // broadcasts and finds no picture in the user folder.
    act("right", true);
    ASSERT_TRUE(until([&] { return hero_x() > 7 * 16; }, 200));
    act("jump", true);
    ASSERT_TRUE(until([&] { return hero_x() > 12 * 16; }, 120)) << "the hero stopped at x " << hero_x();
    act("jump", false);
    ASSERT_TRUE(until([&] { return scene_is("Usine_Prison"); }, 1200)) << "the hero stopped at x " << hero_x();
    act("right", false);
    for (int i = 0; i < 90; ++i) tree.tick();
    auto* prisoner = dynamic_cast<game::Mirdolan_Prisonnier*>(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(prisoner) << "the prisoner stands in for the hero here";
    NodeRef prisoner_ref(prisoner);

    // Out of the cell, through the gate and into the cupboard, which frees the prisoner.
    act("right", true);
    ASSERT_TRUE(until([&] { return !prisoner_ref.get(); }, 1200)) << "the prisoner stopped at x " << hero_x();
    act("right", false);
    ASSERT_TRUE(until([&] { return dynamic_cast<game::Player*>(tree.get_first_node_in_group("player")); }, 10))
        << "the cupboard gave the hero back";

    // The hero walks on into the exit, back to world 5's gate.
    act("right", true);
    ASSERT_TRUE(until([&] { return scene_is("Usine5"); }, 600)) << "the hero stopped at x " << hero_x();
    act("right", false);
    for (int i = 0; i < 60; ++i) tree.tick();
    EXPECT_LT(hero_x(), 34 * 16) << "back before the gate";

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/prison_world_road.replay");
        out << "# World 5's gate checked with no drawing saved: the camera guard finds no QR code and the\n"
               "# hero is taken to the prison; the prisoner takes the dozing guard's key walking past him,\n"
               "# opens the cell's bars and the gate with it and walks into the cupboard, which gives the\n"
               "# hero back by the exit to world 5's gate. Written by tests/game/World/prison_walk_test.cpp\n"
               "# (MIRDOLAN_UPDATE_REPLAYS=1), played by tests/game/Road/prison_world_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-5 --seed 5 --input tests/game/Road/prison_world_road.replay\n"
            << replay.str();
    }
}

}  // namespace
}  // namespace mir::test
