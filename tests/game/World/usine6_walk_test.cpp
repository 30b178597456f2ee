// Factory world 6 played on foot, from its start to the world map, with injected actions only:
// the ground floor and its pets, the plank bridge over the goldfish's pool, under the pet drones
// through the cassette zone, the wind shaft and the pet laser, along the pet line (the barrels stop
// at `stop_barl`), up the climb into the gear passage, down into the disco, under the wifi turret,
// through the boss hall, to the large wheel whose cut clears the smoke before the exit, and the
// stage end, whose report opens the map with world 7's portal open.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine6_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

constexpr uint64_t kSeed = 29;

TEST(Usine6Walk, FromTheGroundFloorThroughThePetFactoryToTheMap) {
    ReplayRoad road("World/Usine-6", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine6"));
    for (int i = 0; i < 100; ++i) tree.tick();
    ASSERT_TRUE(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    game::Global* global = game::Global::of(&tree);
    const std::string stuck = walker.walk(usine6_legs(tree));
    ASSERT_EQ(stuck, "");
    EXPECT_TRUE(global->is_world_unlocked("usine7"));
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the stage end saved";
    EXPECT_EQ(global->get_item_count("parapluie"), 1) << "the disco's spare umbrella";

    const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS");
    if (update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine6_road.replay");
        out << "# World 6 from its start to the world map, on foot: the ground floor and its pets, the bridge\n"
               "# over the goldfish's pool, the pet drones, the cassette zone, the wind shaft and the laser, the\n"
               "# pet line (its barrels stop at stop_barl), the climb, the gear passage, the disco, under the\n"
               "# wifi turret, through the boss hall, the large wheel turned by hand until it cuts (\"usine7\"\n"
               "# opens), and the stage end, whose report opens the map.\n"
               "# Written by tests/game/World/usine6_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/usine6_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-6 --seed 29 --input tests/game/Road/usine6_road.replay\n"
            << walker.replay();
    }
}

}  // namespace
}  // namespace mir::test
