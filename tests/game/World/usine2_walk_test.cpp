// Factory world 2 played on foot, from its start to the world map, with injected actions only:
// the streets and their factory doors, the hospital's wall and roof, the acid baths' pillars,
// Basscal's cage (freed, he gives the umbrella), past the tentacles, the quarantine locks (from
// either phase of the switch blocks: world 1 leaves them turned), the virus gauntlet under
// the umbrella, the large wheel whose cut clears the smoke before the exit, and the handyman's
// interlude: his radio-cassette, then the stage end, whose report opens the map with world 3's
// portal open.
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
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

constexpr uint64_t kSeed = 23;  // the road replay's seed: the viruses' draws follow it

// The phase of the switch blocks as the level opens: true on a fresh run (the road replay's),
// false after world 1's moat switch.
class Usine2Walk : public ::testing::TestWithParam<bool> {};

TEST_P(Usine2Walk, FromTheStartThroughEverySectionAndTheInterludeToTheMap) {
    const bool phase_at_entry = GetParam();
    ReplayRoad road("World/Usine-2", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine2"));
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe has opened and the hero stands at the start
    auto* wheel = dynamic_cast<game::VolantPollutionGros*>(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    ASSERT_TRUE(wheel);
    ASSERT_FALSE(wheel->pollution_coupee);
    game::Global* global = game::Global::of(&tree);
    if (!phase_at_entry) global->switch_blocks();

    const std::string stuck = walker.walk(usine2_legs(tree, phase_at_entry));
    ASSERT_EQ(stuck, "");
    EXPECT_TRUE(global->is_world_unlocked("usine3"));
    EXPECT_TRUE(global->has_radiocassette);
    EXPECT_EQ(global->get_item_count("parapluie"), 1) << "Basscal's umbrella";
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the stage end saved";

    const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS");
    if (phase_at_entry && update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine2_road.replay");
        out << "# World 2 from its start to the world map, on foot: over the factory doors of the streets, up\n"
               "# the hospital's wall, the acid baths' pillars, into Basscal's cage (his umbrella), the\n"
               "# quarantine locks' second switch, the virus gauntlet under the umbrella, the large wheel\n"
               "# turned by hand until it cuts (the mist closes, the smoke clears, \"usine3\" opens), the exit\n"
               "# to the handyman's interlude, his radio-cassette, and the stage end, whose report opens the\n"
               "# map.\n"
               "# Written by tests/game/World/usine2_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/usine2_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-2 --seed 23 --input tests/game/Road/usine2_road.replay\n"
            << walker.replay();
    }
}

INSTANTIATE_TEST_SUITE_P(PhaseAtEntry, Usine2Walk, ::testing::Bool());

}  // namespace
}  // namespace mir::test
