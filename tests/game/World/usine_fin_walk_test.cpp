// The nature world played on foot, from its station to the logo screen: past the beds and the
// animals, by the content crying man, through the meadow (the titmice come), along the credits
// train from its tail to beyond its pilot, where it runs forward at full speed with its music and
// credits, and waits there until the train's run ends and the world leaves for the logo.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine_fin_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "game/Objects/Vehicules/ALE_803/Train_ALe_803_Amis.h"
#include "game/Player/Player.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

using game::Player;

constexpr uint64_t kSeed = 3;

TEST(UsineFinWalk, FromTheStationAlongTheCreditsTrainToTheLogo) {
    ReplayRoad road("World/Usine_Fin", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree, /*goal_first=*/true);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine_Fin"));
    for (int i = 0; i < 80; ++i) tree.tick();
    NodeRef hero(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero.as<Player>());
    auto* train = dynamic_cast<game::Train_ALe_803_Amis*>(tree.current_scene()->get_node_or_null("Train_ALe_803_Amis"));
    ASSERT_TRUE(train);
    ASSERT_TRUE(train->get_node_as<Node2D>("Wagon_Pilote/pitch_max"));
    ASSERT_EQ(walker.walk(usine_fin_legs(tree)), "");
    EXPECT_TRUE(scene_is("Intro_logo"));

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine_fin_road.replay");
        out << "# The nature world from its station: past the beds and the animals, by the content crying man,\n"
               "# through the meadow (the titmice come after the hero), along the credits train from its tail to\n"
               "# beyond its pilot, where it runs forward at full speed with its music and the credits; at the\n"
               "# end of its run the world leaves for the logo screen. Written by\n"
               "# tests/game/World/usine_fin_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/usine_fin_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine_Fin --seed 3 --input tests/game/Road/usine_fin_road.replay\n"
            << walker.replay();
    }
}

}  // namespace
}  // namespace mir::test
