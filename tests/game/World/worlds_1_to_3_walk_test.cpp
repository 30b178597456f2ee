// A new game played through worlds 1 to 3 in one tree from a fresh user folder, with injected
// actions only: the logo, the play menu's new game, the intro skipped, the world map to world 1's
// portal, world 1 to its stage end, the map to world 2's portal, world 2 and the handyman's
// interlude, the map to world 3's portal, world 3 to its stage end, and the map with world 4's
// portal open. Each world is walked by its own road's legs (game/support/world_roads.h).
//
// With MIRDOLAN_UPDATE_REPLAYS=1 it also writes the actions it held, by frame, as the checked-in
// replay tests/game/Road/worlds_1_to_3.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"
#include "game/support/road_goals.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

using namespace route;

constexpr uint64_t kSeed = 11;

// Started as `mirdolan --headless --seed 11` starts with an empty user folder: the logo, no save.
TEST(Worlds1To3Walk, ANewGameThroughWorldsOneTwoAndThreeOpensWorldFoursPortal) {
    ReplayRoad road("", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree);
    game::Global* global = game::Global::of(&tree);
    auto walk = [&](const std::vector<RouteLeg>& legs) { return walker.walk(legs); };
    ASSERT_TRUE(on_scene_file(tree, "UI/Intro_logo")(nullptr));

    // Logo, title, play menu, new game, the intro skipped: the world map.
    ASSERT_EQ(walk(new_game_legs(tree)), "");
    EXPECT_EQ(global->vie, 3);
    ASSERT_TRUE(global->block_switch) << "a new game starts in phase true";

    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine1", "Usine1", "right", nullptr)), "");
    ASSERT_EQ(walk(usine1_legs(tree)), "");
    EXPECT_TRUE(global->is_world_unlocked("usine2"));

    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine2", "Usine2", "right", "up")), "");
    ASSERT_EQ(walk(usine2_legs(tree, global->block_switch)), "");
    EXPECT_TRUE(global->is_world_unlocked("usine3"));
    EXPECT_TRUE(global->has_radiocassette);

    ASSERT_EQ(walk(map_to_portal(tree, "BouleBlancheUsine3", "Usine3", "right", "down")), "");
    // The interlude left the mouth in his hand: the hand again, for the switch and the wheel.
    if (global->selected_item != "Main") {
        ASSERT_EQ(walk({{"take the hand again", {}, [&](const game::Player*) { return global->selected_item == "Main"; },
                         200, "left_item"}}),
                  "");
    }
    ASSERT_EQ(walk(usine3_legs(tree, global->block_switch)), "");
    ASSERT_EQ(walk({{"the world map opens", {}, on_scene_file(tree, "World/Carte/CarteUsine"), 600}, {"it settles", {}, frames(30)}}),
              "");

    EXPECT_TRUE(global->is_world_unlocked("usine4"));
    EXPECT_FALSE(global->is_world_unlocked("usine5"));
    EXPECT_TRUE(OS::get().file_exists("save.dat"));
    Node* map = tree.current_scene();
    for (const char* w : {"Usine1", "Usine2", "Usine3", "Usine4"}) {
        auto* portal = dynamic_cast<game::BouleBlanche*>(map->get_node_or_null(std::string("Lumieres/Portails/BouleBlanche") + w));
        ASSERT_TRUE(portal) << w;
        EXPECT_FALSE(portal->bloquee) << w;
    }
    EXPECT_TRUE(dynamic_cast<game::BouleBlanche*>(map->get_node_or_null("Lumieres/Portails/BouleBlancheUsine5"))->bloquee);

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/worlds_1_to_3.replay");
        out << "# A new game through worlds 1 to 3: the logo, the play menu's new game, the intro skipped, the\n"
               "# world map to world 1's portal, world 1 to its stage end, the map to world 2's portal, world 2\n"
               "# and the handyman's interlude (the radio-cassette), the map to world 3's portal, world 3 to its\n"
               "# stage end, and the map with world 4's portal open. Written by\n"
               "# tests/game/World/worlds_1_to_3_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/worlds_1_to_3_road_test.cpp, from an empty user folder, as\n"
               "#   build/mirdolan --headless --seed 11 --frames "
            << tree.frame() + 60
            << " --user-dir EMPTY_FOLDER --input tests/game/Road/worlds_1_to_3.replay\n"
            << walker.replay();
    }
}

}  // namespace
}  // namespace mir::test
