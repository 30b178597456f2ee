// Factory world 2 played on foot, from its start to the world map, with injected actions only:
// the streets and their factory doors, the acid baths' pillars, beneath Basscal's cage and past
// the tentacles, the doors of the virus gauntlet, the large wheel whose cut clears the smoke
// before the exit, and the handyman's interlude: his radio-cassette, then the stage end, whose
// report opens the map with world 3's portal open.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine2_road.replay.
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

constexpr uint64_t kSeed = 23;  // the road replay's seed: the viruses' draws follow it

TEST(Usine2Walk, FromTheStartThroughEverySectionAndTheInterludeToTheMap) {
    ReplayRoad road("World/Usine-2", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine2"));
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe has opened and the hero stands at the start
    auto* wheel = dynamic_cast<game::VolantPollutionGros*>(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    ASSERT_TRUE(wheel);
    game::Global* global = game::Global::of(&tree);
    auto in = [&](const char* name) { return [&, name](const game::Player*) { return scene_is(name); }; };

    // Columns are tiles of 16 px; the pavement is row 20.
    const std::vector<RouteLeg> route = {
        {"run up to the first factory door (column 30)", {"right"}, past(26.5)},
        {"jump over it as it opens", {"right", "jump"}, landed_past(32)},
        {"run up to the second door (column 50)", {"right"}, past(46.5)},
        {"jump over it", {"right", "jump"}, landed_past(52)},
        {"run to the edge of the acid baths", {"right"}, past(73.3)},
        {"jump for the first pillar (row 17)", {"right", "jump"}, frames(22)},
        {"double jump onto it", {"right", "jump"}, frames(8)},
        {"land on the first pillar", {"right"}, landed_above(17.5)},
        {"run to its edge", {"right"}, past(83.3)},
        {"jump for the highest pillar (row 14)", {"right", "jump"}, frames(22)},
        {"double jump onto it", {"right", "jump"}, frames(8)},
        {"land on the highest pillar", {"right"}, landed_above(14.5)},
        {"run to its edge", {"right"}, past(93.3)},
        {"jump for the last pillar", {"right", "jump"}, frames(22)},
        {"double jump onto it", {"right", "jump"}, frames(8)},
        {"land on the last pillar", {"right"}, landed_past(99)},
        {"walk down, beneath the cage and past the tentacles into the gauntlet", {"right"}, past(143.5), 500},
        {"jump the gauntlet's first door", {"right", "jump"}, landed_past(149)},
        {"run to the second", {"right"}, past(157.5)},
        {"jump the second door", {"right", "jump"}, landed_past(163)},
        {"run to the third", {"right"}, past(171.5)},
        {"jump the third door", {"right", "jump"}, landed_past(177)},
        {"run on to the first ledge of the end", {"right"}, past(188)},
        {"jump onto the first ledge (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(193.5)},
        {"jump up onto the wheel's ledge (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on it, short of the wheel", {"right"}, landed_above(14.5)},
        {"walk up to the wheel", {"right"}, past(205.6)},
        {"turn the wheel by hand until it cuts", {}, [&](const game::Player*) { return wheel->pollution_coupee; }, 900,
         "action"},
        {"walk off the ledge, past the cleared smoke, into the exit", {"right"}, in("Transition_Bricoltou"), 400},
        {"the interlude's wipe opens", {}, frames(100)},
        {"walk up to the handyman at his workshop", {"right"}, past(23.6)},
        {"take the mouth, the next tool", {}, [&](const game::Player*) { return global->selected_item == "Bouche"; },
         60, "right_item"},
        {"talk to him", {}, [&](const game::Player*) { return tree.is_paused(); }, 200, "action"},
        {"read his dialog to the end: the radio-cassette is given",
         {},
         [&](const game::Player*) { return global->has_radiocassette && !tree.is_paused(); },
         3000,
         "ui_accept"},
        {"walk on to the stage end at the door", {"right"}, past(68.5), 600},
        {"the stage's report drains, saves and opens the map", {}, in("CarteUsine"), 6000},
    };
    const std::string stuck = walker.walk(route);
    ASSERT_EQ(stuck, "");
    EXPECT_TRUE(global->is_world_unlocked("usine3"));
    EXPECT_TRUE(global->has_radiocassette);
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the stage end saved";

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine2_road.replay");
        out << "# World 2 from its start to the world map, on foot: over the factory doors of the streets, the\n"
               "# acid baths' pillars, beneath Basscal's cage, the virus gauntlet's doors, the large wheel turned\n"
               "# by hand until it cuts (the mist closes, the smoke clears, \"usine3\" opens), the exit to the\n"
               "# handyman's interlude, his radio-cassette, and the stage end, whose report opens the map.\n"
               "# Written by tests/game/World/usine2_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/usine2_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-2 --seed 23 --input tests/game/Road/usine2_road.replay\n"
            << walker.replay();
    }
}

}  // namespace
}  // namespace mir::test
