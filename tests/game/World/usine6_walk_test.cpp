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
#include "game/Objects/Volant/VolantPollution.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

using namespace route;

constexpr uint64_t kSeed = 29;
// First columns of the sections, as tools/usine6_level.py draws them.
constexpr double kPool = 40, kLine = 90, kClimb = 122, kDisco = 160, kBoss = 210, kFin = 260;

TEST(Usine6Walk, FromTheGroundFloorThroughThePetFactoryToTheMap) {
    ReplayRoad road("World/Usine-6", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine6"));
    for (int i = 0; i < 100; ++i) tree.tick();
    auto* wheel = dynamic_cast<game::VolantPollutionGros*>(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    ASSERT_TRUE(wheel);
    game::Global* global = game::Global::of(&tree);
    auto in = [&](const char* name) { return [&, name](const game::Player*) { return scene_is(name); }; };
    auto steady = [] {
        return [n = 0](const game::Player* p) mutable {
            n = p && p->is_on_floor() && !p->mort ? n + 1 : 0;
            return n >= 20;
        };
    };
    const std::vector<RouteLeg> route = {
        {"walk the ground floor past its pets to the pool", {"right"}, past(kPool - 1), 600},
        {"cross the plank bridge over the goldfish", {"right"}, past(kPool + 21), 600},
        {"under the pet drones, through the cassette zone, the wind shaft and the laser", {"right"}, past(kLine),
         900},
        {"along the pet line into `stop_barl`", {"right"}, past(kClimb - 2), 900},
        {"stand a moment on the floor", {}, steady(), 300},
        {"jump onto the climb's step (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(kClimb + 2.5)},
        {"jump up to the gear passage (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on the upper floor", {"right"}, landed_above(14.5)},
        {"through the gear passage and down into the disco", {"right"}, landed_past(kDisco + 1), 900},
        {"across the disco and under the wifi turret into the boss hall", {"right"}, past(kBoss + 2), 900},
        {"through the boss hall to the end", {"right"}, past(kFin - 1), 900},
        {"take the hand again (the spare umbrella's pickup put the umbrella in it)",
         {},
         [&](const game::Player*) { return global->selected_item == "Main"; },
         200,
         "left_item"},
        {"walk up to the wheel's housing", {"right"}, past(kFin + 18.2), 600},
        // Leaning on its housing, he walks back to the wheel whenever a boss smiley pushes him off.
        {"turn the wheel by hand until it cuts",
         {"right"},
         [&](const game::Player*) { return wheel->pollution_coupee; },
         1800,
         "action"},
        {"jump over the housing", {"right", "jump"}, frames(20)},
        {"double jump", {"right", "jump"}, frames(8)},
        {"walk off the ledge, past the cleared smoke, to the stage end", {"right"}, in("CarteUsine"), 6000},
    };
    const std::string stuck = walker.walk(route);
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
