// Factory world 1 played on foot: from the hero's start to the stage end with injected actions
// only, through every section: the tutorial (the save-point character, the crate, the hole, the
// climbing wall, the red block bridge, the stairs), the seeds, beneath the intro pen, up the
// tower and gliding over the chasm, the switch that lays the moat's bridge and opens the gate,
// the drone yard, the pillars over the roofs' pits, and the large wheel whose cut clears the smoke
// before the exit.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine1_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

using game::Player;

constexpr uint64_t kSeed = 11;  // the road replay's seed: the drones' draws follow it

// From the world map, started as `mirdolan --headless --scene World/Carte/CarteUsine --seed 11`
// starts it, through world 1's portal.
TEST(Usine1Walk, FromThePortalThroughEverySectionToTheStageEndOnFoot) {
    ReplayRoad road("World/Carte/CarteUsine", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree);
    auto step_until = [&](const std::function<bool()>& pred, int max) { return walker.step_until(pred, max); };
    auto act = [&](const std::string& a, bool down) { walker.act(a, down); };
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    // On the world map: the avatar walks right onto world 1's portal and "action" enters it.
    for (int i = 0; i < 80; ++i) tree.tick();
    auto* portal = dynamic_cast<game::BouleBlanche*>(tree.current_scene()->get_node_or_null("Lumieres/Portails/BouleBlancheUsine1"));
    ASSERT_TRUE(portal);
    act("right", true);
    ASSERT_GE(step_until([&] { return portal->touchee; }, 120), 0);
    act("right", false);
    tree.tick();
    act("action", true);
    tree.tick();
    tree.tick();
    act("action", false);
    ASSERT_GE(step_until([&] { return scene_is("Usine1"); }, 240), 0) << "world 1 entered";
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe has opened and the hero stands at the start
    NodeRef hero(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero.as<Player>());
    ASSERT_TRUE(hero.as<Player>()->is_on_floor());
    auto* wheel = dynamic_cast<game::VolantPollutionGros*>(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    ASSERT_TRUE(wheel);
    ASSERT_FALSE(wheel->pollution_coupee);
    game::Global* global = game::Global::of(&tree);

    ASSERT_EQ(walker.walk(usine1_legs(tree)), "");
    EXPECT_TRUE(scene_is("CarteUsine"));
    EXPECT_TRUE(global->is_world_unlocked("usine2"));
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the exit saved the level";

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine1_road.replay");
        out << "# World 1 from its portal on the world map to the stage end, on foot: the tutorial, the\n"
               "# seeds, beneath the pen, up the tower and gliding over the chasm, the switch that bridges the\n"
               "# moat and opens the gate, the drone yard, the roofs' pillars, the two ledges, the large wheel\n"
               "# turned by hand until it cuts (the mist closes, the smoke clears, \"usine2\" opens) and the\n"
               "# stage end, whose report opens the map. Written by tests/game/World/usine1_walk_test.cpp\n"
               "# (MIRDOLAN_UPDATE_REPLAYS=1), played by tests/game/Road/usine1_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Carte/CarteUsine --seed 11 --input tests/game/Road/usine1_road.replay\n"
            << walker.replay();
    }
}

}  // namespace
}  // namespace mir::test
