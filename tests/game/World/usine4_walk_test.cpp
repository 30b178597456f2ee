// Factory world 4 played with injected actions only, from the hero's start to the stage end: over
// the save-point character, on the bicycle under the tyre's awning to the sentry whose laser throws
// riders off (or off by himself before the bridge), over the gap in the bridge above the enemy
// car's lane, over the garage's black-water pools past the petrol men, through the tunnel under the
// hill, past the supermarket's doors and double cassette, across the vote square beneath its
// posters, TVs and protesters, past Medorodor, calmed by the dahlia that falls from his shelf, who
// hands over the pencil, the talking mushroom eaten through its dialog into the trip, which shows
// Mario, up the two ledges to the large wheel, whose cut clears the smoke before the exit, and down
// into the handyman's car, driven into the stage end.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine4_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Player/Player.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

using game::Player;
using namespace route;

constexpr uint64_t kSeed = 4;  // the road replay's seed: the car's and sentries' draws follow it

// Started as `mirdolan --headless --scene World/Usine-4 --seed 4` starts it.
TEST(Usine4Walk, FromTheStartThroughEverySectionIntoTheStageEndInTheHandymansCar) {
    ReplayRoad road("World/Usine-4", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree, /*goal_first=*/true);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine4"));
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe has opened and the hero stands at the start
    // The hero on foot; null while he rides or drives (a new hero is made when he gets off).
    auto hero = [&] { return dynamic_cast<Player*>(tree.get_first_node_in_group("player")); };
    ASSERT_TRUE(hero());
    ASSERT_TRUE(hero()->is_on_floor());
    game::Global* global = game::Global::of(&tree);

    ASSERT_EQ(walker.walk(usine4_legs(tree)), "");
    EXPECT_TRUE(scene_is("CarteUsine"));
    EXPECT_TRUE(global->is_world_unlocked("usine5"));
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the exit saved the level";

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine4_road.replay");
        out << "# World 4 from its start to the stage end: over the save-point character, on the bicycle\n"
               "# under the tyre's awning to the sentry on the road, whose laser throws him off, over the\n"
               "# bridge's gap above the enemy car, over the garage's black-water pools, through the tunnel\n"
               "# under the hill, past the supermarket (its double cassette picked up), across the vote square,\n"
               "# Medorodor's pencil (the dahlia falls from his shelf onto him and calms him), the talking\n"
               "# mushroom eaten through its dialog (the trip shows Mario), the large wheel turned by hand until\n"
               "# it cuts (\"usine5\" opens), and the handyman's car boarded and driven into the stage end,\n"
               "# whose report opens the map. Written by tests/game/World/usine4_walk_test.cpp\n"
               "# (MIRDOLAN_UPDATE_REPLAYS=1), played by tests/game/Road/usine4_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-4 --seed 4 --input "
               "tests/game/Road/usine4_road.replay\n"
            << walker.replay();
    }
}

// The way in: on the world map, once world 4 is open, its portal takes the avatar through the
// loading screen into the level, the hero standing at its start.
TEST(Usine4Walk, WorldFoursOpenPortalLeadsIntoTheLevel) {
    ReplayRoad road("World/Carte/CarteUsine", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    game::Global::of(&tree)->unlock_world("usine4");
    ASSERT_EQ(tree.change_scene("World/Carte/CarteUsine"), Error::Ok);
    for (int i = 0; i < 90; ++i) tree.tick();
    auto* portal = dynamic_cast<game::BouleBlanche*>(
        tree.current_scene()->get_node_or_null("Lumieres/Portails/BouleBlancheUsine4"));
    auto* avatar = dynamic_cast<Node2D*>(tree.get_first_node_in_group("playercarte"));
    ASSERT_TRUE(portal && avatar);
    EXPECT_FALSE(portal->bloquee);
    avatar->set_global_position(portal->get_global_position());
    for (int i = 0; i < 2; ++i) tree.tick();
    ASSERT_TRUE(portal->touchee);
    Input::of(tree).action_press("action");
    for (int i = 0; i < 3; ++i) tree.tick();
    Input::of(tree).action_release("action");
    int i = 0;
    for (; i < 600 && !(tree.current_scene() && tree.current_scene()->get_name() == "Usine4"); ++i) tree.tick();
    ASSERT_LT(i, 600) << "still in " << (tree.current_scene() ? tree.current_scene()->get_name() : "");
    for (int k = 0; k < 60; ++k) tree.tick();
    auto* p = dynamic_cast<Player*>(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(p);
    EXPECT_LT(p->get_global_position().x, 4 * kTile) << "at the level's start";
}

}  // namespace
}  // namespace mir::test
