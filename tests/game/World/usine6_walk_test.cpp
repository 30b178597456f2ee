// Factory world 6 played on foot, from its start to the world map, with injected actions only:
// the ground floor and its pets, the plank bridge over the goldfish's pool, under the pet drones
// through the cassette zone, the wind shaft and the pet laser, along the pet line (the barrels stop
// at `stop_barl`), up the climb into the gear passage, down into the disco, where the pets' radio's
// hum is recorded on the radio-cassette, under the wifi turret into the boss hall, where the red
// waves of that take beat the boss (its pumping stops), to the large wheel whose cut clears the
// smoke before the exit, and the stage end, whose report opens the map with world 7's portal open.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine6_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/Mob/Lapiwifi_Boss.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

constexpr uint64_t kSeed = 29;

TEST(Usine6Walk, FromTheGroundFloorThroughTheBossFightToTheMap) {
    ReplayRoad road("World/Usine-6", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine6"));
    game::Global* global = game::Global::of(&tree);
    // He comes with the radio-cassette that world 2's handyman gave him.
    global->set_radiocassette(true);
    for (int i = 0; i < 100; ++i) tree.tick();
    auto* boss = dynamic_cast<game::Lapiwifi_Boss*>(tree.current_scene()->get_node_or_null("Boss/Lapiwifi_Boss"));
    ASSERT_TRUE(boss);
    ASSERT_TRUE(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    LogCapture log;
    LevelRoute walker(tree, true);
    const std::string stuck = walker.walk(usine6_legs(tree));
    ASSERT_EQ(stuck, "");
    EXPECT_EQ(log.count("STOP POMPAGE"), 1u) << "the beaten boss stopped the pumping once";
    EXPECT_TRUE(global->is_world_unlocked("usine7"));
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the stage end saved";
    EXPECT_TRUE(OS::get().file_exists("cassette0.wav")) << "the radio's take";
    EXPECT_EQ(global->get_item_count("parapluie"), 1) << "the disco's spare umbrella";

    const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS");
    if (update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine6_road.replay");
        out << "# World 6 from its start to the world map, on foot: the ground floor and its pets, the bridge\n"
               "# over the goldfish's pool, the pet drones, the cassette zone, the wind shaft and the laser, the\n"
               "# pet line (its barrels stop at stop_barl), the climb, the gear passage, the disco, where two\n"
               "# seconds of the pets' radio are recorded (\"select\", the radio-cassette's entry, \"rec\", then\n"
               "# \"select\" keeps the take), the cassette taken and, in the boss hall, thrown at the boss a\n"
               "# wave a second: the red waves break its pipes, then its skull and belly (\"STOP POMPAGE\").\n"
               "# Then the large wheel turned by hand until it cuts (\"usine7\" opens), and the stage end, whose\n"
               "# report opens the map. The hero carries the radio-cassette, as world 2's handyman gave it: the\n"
               "# road test gives it before the first frame (from the command line below he has none, so the\n"
               "# deck stays shut and the boss unbeaten).\n"
               "# Written by tests/game/World/usine6_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/usine6_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-6 --seed 29 --input tests/game/Road/usine6_road.replay\n"
            << walker.replay();
    }
}

}  // namespace
}  // namespace mir::test
