// Factory world 5 played on foot, with a drawing picture in the user folder and the radio-cassette
// the handyman gave in world 2: over the save-point character to the gate, whose camera guard reads
// the picture as a QR code and lifts the bar; over the guard, along the bridge over the chip line's
// hall (its two gaps, the tall crate), up onto the raised office and through the coded door by
// hand, up the ledges to the large wheel naming "usine6", turned until it cuts; past the cleared
// smoke the office radio's low hum is recorded, and the take, thrown at the big chips, wins the HR
// fight; freed Medorodor gives the notebook back, "Oui !" opens the report, and the map comes.
// Injected actions only.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine5_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/dialog/dialog_system.h"
#include "game/Global/Global.h"
#include "game/Player/Player.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

using game::Player;

constexpr uint64_t kSeed = 55;

TEST(Usine5Walk, ThroughTheGateTheLineAndTheOfficesTheWheelAndTheHrFightToTheMap) {
    ReplayRoad road("World/Usine-5", "", kSeed);
    ASSERT_EQ(road.error(), "");
    // The notebook's export of a saved drawing: the guard's QR code.
    std::ofstream(road.user_dir() / "_mon_beau_dessin_1.png") << "png";
    SceneTree& tree = road.tree;
    game::Global* global = game::Global::of(&tree);
    global->set_radiocassette(true);
    LevelRoute walker(tree, /*goal_first=*/true);
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe opens
    ASSERT_EQ(tree.current_scene()->get_name(), "Usine5");
    ASSERT_TRUE(dynamic_cast<Player*>(tree.get_first_node_in_group("player")));

    ASSERT_EQ(walker.walk(usine5_legs(tree)), "");
    EXPECT_TRUE(global->is_world_unlocked("usine6"));
    EXPECT_TRUE(std::filesystem::exists(road.user_dir() / "cassette0.wav")) << "the hum was recorded";
    EXPECT_EQ(tree.service<DialogSystem>().variables().text("Medorodor/Libre"), "1");
    EXPECT_TRUE(global->has_cahier) << "Medorodor gave the notebook back";

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine5_road.replay");
        out << "# World 5 on foot with a drawing picture in the user folder: the gate's guard reads it and\n"
               "# lifts the bar, the chip line's cartons and pit, the raised office and its coded door opened\n"
               "# by hand, the ledges up to the large wheel turned until it cuts (\"usine6\" opens, the smoke\n"
               "# clears); at the HR office's threshold the radio's low hum is recorded (the tool menu, the deck,\n"
               "# \"rec\"), and the cassette thrown at the big chips (the first red hit opens the director's talk,\n"
               "# \"Jamais !\") until the third is down and Medorodor free; he gives the notebook back, \"Oui !\"\n"
               "# opens the report and the world map comes. Written by tests/game/World/usine5_walk_test.cpp\n"
               "# (MIRDOLAN_UPDATE_REPLAYS=1), played by tests/game/Road/usine5_road_test.cpp, as (after\n"
               "# saving a drawing in the notebook, or with any .png in the user folder, and with a hero who\n"
               "# holds the radio-cassette, as from world 2's interlude on)\n"
               "#   build/mirdolan --headless --scene World/Usine-5 --seed 55 --input tests/game/Road/usine5_road.replay\n"
            << walker.replay();
    }
}

}  // namespace
}  // namespace mir::test
