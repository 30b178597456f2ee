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

constexpr uint64_t kSeed = 11;  // the new-game road of worlds 1 to 3 is walked with it too
constexpr int kBreathAtTheGate = 69;

// Started as `mirdolan --headless --seed 11 --lang FR` starts with an empty user folder.
TEST(WholeGameWalk, ANewGameFromTheLogoThroughEveryWorldAndTheCreditsBackToTheLogo) {
    ReplayRoad road("", "", kSeed, "FR");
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
    // The office floor's computers throw their salvos where the hero stands; this breath at the
    // gate keeps them off him at the cupboard and the wheel on this road (the seed and everything
    // before decide where they fall: a change upstream may need another length here).
    ASSERT_EQ(walk({{"stand a moment before the gate", {}, frames(kBreathAtTheGate)}}), "");
    ASSERT_EQ(walk(usine5_legs(tree), true), "");
    EXPECT_TRUE(global->is_world_unlocked("usine6"));
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine6", "Usine6", "right", "up")), "");
    ASSERT_EQ(walk(hand, true), "");
    ASSERT_EQ(walk(usine6_legs(tree), true), "");
    EXPECT_TRUE(global->is_world_unlocked("usine7"));
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine7", "Usine7", "left", "up")), "");
    ASSERT_EQ(walk(hand, true), "");
    ASSERT_EQ(walk(usine7_legs(tree)), "");
    EXPECT_TRUE(global->is_world_unlocked("nature"));
    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheNature", "Usine_Fin", "left", "up")), "");
    ASSERT_EQ(walk(usine_fin_legs(tree), true), "");
    EXPECT_TRUE(on_scene_file(tree, "UI/Intro_logo")(nullptr)) << "the credits train's run ends on the logo";

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/whole_game.replay");
        out << "# The whole game: a new game from the logo (the play menu's new game, the intro skipped), each\n"
               "# world from its portal on the world map to its stage end (world 2's handyman's interlude, a\n"
               "# glider drawn in the notebook before world 5's gate, world 6's boss beaten with the pets'\n"
               "# radio recorded), the nature world's portal and the credits train, whose run ends on the logo.\n"
               "# Written by tests/game/World/whole_game_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/whole_game_road_test.cpp, from an empty user folder, as\n"
               "#   build/mirdolan --headless --seed 11 --lang FR --frames "
            << tree.frame() + 60
            << " --user-dir EMPTY_FOLDER --input tests/game/Road/whole_game.replay\n"
            << walker.replay();
    }
}

}  // namespace
}  // namespace mir::test
