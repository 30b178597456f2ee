// A new game played from the logo to the credits and back to the logo in one tree, from a fresh
// user folder, with injected actions only: the play menu's new game, each world from its portal on
// the world map to its stage end, walked by its own road's legs (game/support/world_roads.h), the
// handyman's interlude after world 2, the picture drawn in the notebook once world 4 has given the
// pencil (world 5's gate guard reads it), the nature world's portal once world 7's last cage is
// open, and the credits train, whose run ends on the logo.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 it also writes the actions it held, by frame, as the checked-in
// replay tests/game/Road/whole_game.replay.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"
#include "game/support/road_goals.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

using namespace route;

constexpr uint64_t kSeed = 11;

// Started as `mirdolan --headless --seed 11 --lang FR` starts with an empty user folder.
TEST(WholeGameWalk, ANewGameFromTheLogoThroughEveryWorldAndTheCreditsBackToTheLogo) {
    ReplayRoad road("", "", std::getenv("WG_SEED") ? uint64_t(std::atoll(std::getenv("WG_SEED"))) : kSeed, "FR");
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree);
    game::Global* global = game::Global::of(&tree);
    // Each road walked as its own replay was written: goal first or tap first.
    auto walk = [&](const std::vector<RouteLeg>& legs, bool goal_first = false) {
        walker.set_goal_first(goal_first);
        return walker.walk(legs);
    };
    const std::vector<RouteLeg> hand = {{"take the hand again", {}, holding(tree, "Main"), 200, "left_item"}};
    ASSERT_TRUE(on_scene_file(tree, "UI/Intro_logo")(nullptr));

    ASSERT_EQ(walk(new_game_legs(tree)), "");
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine1", "Usine1", "right", nullptr)), "");
    ASSERT_EQ(walk(usine1_legs(tree)), "");
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine2", "Usine2", "right", "up")), "");
    ASSERT_EQ(walk(usine2_legs(tree, global->block_switch)), "");
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine3", "Usine3", "right", "down")), "");
    ASSERT_EQ(walk(hand, true), "");
    ASSERT_EQ(walk(usine3_legs(tree, global->block_switch)), "");
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine4", "Usine4", "right", "up")), "");
    ASSERT_EQ(walk(hand, true), "");
    ASSERT_EQ(walk(usine4_legs(tree), true), "");
    EXPECT_TRUE(global->has_crayon) << "Medorodor's pencil";
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine5", "Usine5", "right", "down")), "");
    ASSERT_EQ(walk(notebook_drawing_legs()), "");
    EXPECT_TRUE(OS::get().file_exists("_mon_beau_dessin_1.png")) << "the picture the gate's guard reads";
    if (const char* w = std::getenv("WG_WAIT")) {
        ASSERT_EQ(walk({{"wait", {}, frames(std::atoi(w))}}), "");
    }
    const std::string w5 = walk(usine5_legs(tree), true);
    if (std::getenv("WG_SKIP5")) {
        std::printf("w5: %s\n", w5.c_str());
        global->unlock_world("usine6");
        tree.change_scene("World/Carte/CarteUsine");
    } else {
        ASSERT_EQ(w5, "");
    }
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine6", "Usine6", "right", "up")), "");
    ASSERT_EQ(walk(hand, true), "");
    ASSERT_EQ(walk(usine6_legs(tree)), "");
    EXPECT_TRUE(global->is_world_unlocked("usine7"));
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine7", "Usine7", "left", "up")), "");
    ASSERT_EQ(walk(hand, true), "");
    ASSERT_EQ(walk(usine7_legs(tree)), "");
    EXPECT_TRUE(global->is_world_unlocked("nature"));
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheNature", "Usine_Fin", "left", "up")), "");
    ASSERT_EQ(walk(usine_fin_legs(tree), true), "");
    EXPECT_TRUE(on_scene_file(tree, "UI/Intro_logo")(nullptr)) << "the credits train's run ends on the logo";
}

}  // namespace
}  // namespace mir::test
