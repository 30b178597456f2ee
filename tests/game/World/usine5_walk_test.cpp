// Factory world 5 played on foot, with a drawing picture in the user folder: over the save-point
// character to the gate, whose camera guard reads the picture as a QR code and lifts the bar; over
// the guard, along the bridge over the chip line's hall (its two gaps, the tall crate), up
// onto the raised office and through the coded door by hand, up the ledges to the large wheel
// naming "usine6", turned until it cuts, and past the cleared smoke into the HR office under its
// fixed camera, up to Medorodor, who calls for help against the director. Injected actions only.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine5_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/Global/Global.h"
#include "game/Objects/Porte/Porte.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

using game::Player;
using namespace route;

constexpr uint64_t kSeed = 55;

TEST(Usine5Walk, ThroughTheGateTheLineAndTheOfficesToTheWheelAndTheHrOffice) {
    ReplayRoad road("World/Usine-5", "", kSeed);
    ASSERT_EQ(road.error(), "");
    // The notebook's export of a saved drawing: the guard's QR code.
    std::ofstream(road.user_dir() / "_mon_beau_dessin_1.png") << "png";
    SceneTree& tree = road.tree;
    LevelRoute walker(tree, /*goal_first=*/true);
    auto at = [&](const char* path) { return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr; };
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe opens
    ASSERT_EQ(tree.current_scene()->get_name(), "Usine5");
    NodeRef hero(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero.as<Player>());
    auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Fin/VolantPollutionGros"));
    auto* door = dynamic_cast<game::Porte*>(at("Bureaux/Porte_Code"));
    auto paused = [&] { return [&](const Player*) { return tree.is_paused(); }; };
    ASSERT_TRUE(wheel && door);
    game::Global* global = game::Global::of(&tree);

    const std::vector<RouteLeg> legs = {
        {"walk up to the save-point character (column 10)", {"right"}, past(7)},
        {"jump over him", {"right", "jump"}, landed_past(12)},
        {"walk to the guard: he reads the picture and the bar lifts", {"right"}, [&](const Player*) {
             return !at("Barriere");
         }, 900},
        {"jump over the guard, under the gate's wall", {"right", "jump"}, landed_past(36)},
        {"walk the bridge over the chip line to its first gap (columns 76-78)", {"right"}, past(74.3)},
        {"jump it", {"right", "jump"}, landed_past(79.5)},
        {"walk to the second gap (columns 108-110)", {"right"}, past(106.3)},
        {"jump it", {"right", "jump"}, landed_past(111.5)},
        {"walk under the catwalk to the tall crate (columns 140-141)", {"right"}, past(138)},
        {"jump up", {"right", "jump"}, frames(20)},
        {"second jump over it", {"right", "jump"}, frames(8)},
        {"land past it", {"right"}, landed_past(142.5)},
        {"walk past the work-force office to the cupboard (column 182)", {"right"}, past(179.6)},
        {"jump it", {"right", "jump"}, landed_past(184)},
        {"walk under the computers' mezzanine to the raised office (column 206)", {"right"}, past(203.5)},
        {"jump onto it", {"right", "jump"}, landed_above(17.5)},
        {"walk up to the coded door", {"right"}, past(225.8)},
        {"open it by hand", {}, [&](const Player*) { return door->isDoorOpen; }, 200, "action"},
        {"walk through the door and drop to the floor", {"right"}, [](const Player* p) {
             return p && p->is_on_floor() && p->get_global_position().y > 19 * kTile;
         }},
        {"walk to the first ledge (columns 237-240)", {"right"}, past(235.3)},
        {"jump onto the first ledge (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(239.5)},
        {"jump up onto the wheel's ledge (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on it, short of the wheel", {"right"}, landed_above(14.5)},
        {"walk up to the wheel", {"right"}, past(248.6)},
        {"turn the wheel by hand until it cuts", {}, [&](const Player*) { return wheel->pollution_coupee; }, 900, "action"},
        {"walk off the ledge, past the cleared smoke, into the HR office", {"right"}, past(264.5), 400},
        {"jump the big chips' step", {"right", "jump"}, landed_past(269.5)},
        {"walk up to Medorodor's corner: he calls for help", {"right"}, paused()},
        {"through his plea", {}, [&](const Player*) { return !tree.is_paused(); }, 300, "ui_accept"},
    };

    ASSERT_EQ(walker.walk(legs), "");
    for (int i = 0; i < 30; ++i) tree.tick();
    EXPECT_TRUE(global->is_world_unlocked("usine6"));
    EXPECT_FALSE(global->has_cahier) << "the HR office took the notebook";
    EXPECT_EQ(tree.current_scene()->get_name(), "Usine5");

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine5_road.replay");
        out << "# World 5 on foot with a drawing picture in the user folder: the gate's guard reads it and\n"
               "# lifts the bar, the chip line's cartons and pit, the raised office and its coded door opened\n"
               "# by hand, the ledges up to the large wheel turned until it cuts (\"usine6\" opens, the smoke\n"
               "# clears), into the HR office, where Medorodor calls for help. Written by tests/game/World/usine5_walk_test.cpp\n"
               "# (MIRDOLAN_UPDATE_REPLAYS=1), played by tests/game/Road/usine5_road_test.cpp, as (after\n"
               "# saving a drawing in the notebook, or with any .png in the user folder)\n"
               "#   build/mirdolan --headless --scene World/Usine-5 --seed 55 --input tests/game/Road/usine5_road.replay\n"
            << walker.replay();
    }
}

}  // namespace
}  // namespace mir::test
