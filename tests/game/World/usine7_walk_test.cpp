// Factory world 7 played on foot from its entry to the stage end with injected actions only: over
// the save-point character and the crate, under the wires, past the pig boss at his desk and
// through the transformation machine to the large wheel; its cut turns the boss hostile, he runs
// after the hero into the machine and the pump, bursts, and takes the "beton_1er" walls with him.
// Then the tube, where the brain wakes and flees, the robot pigs' chase over the brambles, the
// burning oil and the water pool, the reinforced walls that the hero's step arms and bursts, the
// dahlia bed, the last cage whose giver, freed, opens the nature world, and the exit door.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine7_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/canvas_item.h"
#include "game/Global/Global.h"
#include "game/Player/Player.h"
#include "game/World/Usine-7.h"
#include "game/support/replay_road.h"
#include "game/support/level_route.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

using game::Player;
using namespace route;

constexpr uint64_t kSeed = 17;  // the road replay's seed

// Started as `mirdolan --headless --scene World/Usine-7 --seed 17`, as world 7's portal opens it.
TEST(Usine7Walk, FromTheEntryThroughTheBossFightAndTheChaseToTheStageEndOnFoot) {
    ReplayRoad road("World/Usine-7", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walk(tree);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine7"));
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe has opened and the hero stands at the start
    NodeRef hero(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero.as<Player>());
    ASSERT_TRUE(hero.as<Player>()->is_on_floor());
    Node* level = tree.current_scene();
    auto* controller = dynamic_cast<game::Usine_7*>(level);
    ASSERT_TRUE(controller);
    ASSERT_TRUE(level->get_node_or_null("Bureau/VolantPollutionGros"));
    NodeRef boss(level->get_node_or_null("Bureau/PorcPatron"));
    NodeRef first_wall(level->get_node_or_null("Bureau/Beton_1er"));
    NodeRef road_wall(level->get_node_or_null("BETON/Beton_Arme"));
    ASSERT_TRUE(boss.get() && first_wall.get() && road_wall.get());
    NodeRef pig(level->get_node_or_null("Mob/Robopork"));
    ASSERT_TRUE(pig.get());
    game::Global* global = game::Global::of(&tree);
    // What the level's events left, read as the hero is past the chase.
    struct Seen {
        bool surveillance, lapiwifi, brain_fled, brain_running, fourth_track, road_walls_burst, pig_woken;
    } seen{};

    auto read_events = [&] {
        seen = {controller->surveillance_ok,  controller->surveillance_lapiwifi, controller->cervo_fuite,
                controller->cervo_en_fuite,   controller->zik_activee,           !road_wall.get(),
                pig.get() && pig.get()->get("player_activ").as_bool()};
    };
    const std::string stuck = walk.walk(usine7_legs(tree, read_events));
    ASSERT_EQ(stuck, "");
    EXPECT_TRUE(scene_is("CarteUsine"));
    EXPECT_TRUE(global->is_world_unlocked("nature")) << "the last cage's giver";
    EXPECT_TRUE(seen.surveillance && seen.lapiwifi) << "both surveillance areas";
    EXPECT_TRUE(seen.brain_fled && seen.brain_running) << "the brain left its tube, a running brain came out";
    EXPECT_FALSE(seen.fourth_track) << "the gate's second music area stopped the fourth track";
    EXPECT_TRUE(seen.road_walls_burst) << "the walls under BETON, armed by Zone_casse_beton";
    EXPECT_TRUE(seen.pig_woken) << "the robot pig's wake-up area";

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine7_road.replay");
        out << "# World 7 from its entry to the stage end, on foot: the gate and its wires, past the pig boss\n"
               "# to the large wheel, turned by hand until it cuts (the boss turns hostile,\n"
               "# runs after the hero into the machine and the pump and bursts with the first walls), the tube\n"
               "# whose brain wakes and flees, the robot pigs' chase over the brambles, the burning oil and\n"
               "# the pool, the reinforced walls burst at his step, into the last cage, whose giver opens\n"
               "# \"nature\", and into the stage\n"
               "# end, whose report opens the map. Written by\n"
               "# tests/game/World/usine7_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/usine7_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-7 --seed 17 --input tests/game/Road/usine7_road.replay\n"
            << walk.replay();
    }
}

// The level's birds speak the player's language: the French pair or the English one is shown.
TEST(Usine7Walk, TheBirdsSpeakThePlayersLanguage) {
    for (const char* lang : {"FR", "ENG"}) {
        SCOPED_TRACE(lang);
        ReplayRoad road("World/Usine-7", "", kSeed, lang);
        ASSERT_EQ(road.error(), "");
        for (int i = 0; i < 5; ++i) road.tree.tick();
        const bool english = std::string(lang) == "ENG";
        for (const char* bird : {"OIseau_Tuto", "OIseau_Tuto_Fuite"}) {
            auto* fr = dynamic_cast<CanvasItem*>(road.tree.current_scene()->get_node_or_null(std::string("Objets/") + bird));
            auto* en = dynamic_cast<CanvasItem*>(
                road.tree.current_scene()->get_node_or_null(std::string("Objets/") + bird + "_ENG"));
            ASSERT_TRUE(fr && en) << bird;
            EXPECT_EQ(fr->is_visible(), !english) << bird;
            EXPECT_EQ(en->is_visible(), english) << bird;
        }
    }
}

}  // namespace
}  // namespace mir::test
