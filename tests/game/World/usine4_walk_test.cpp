// Factory world 4 played with injected actions only, from the hero's start to the stage end: over
// the save-point character, on the bicycle under the tyre's awning to the sentry whose laser throws
// riders off (or off by himself before the bridge), over the gap in the bridge above the enemy
// car's lane, over the garage's black-water pools past the petrol men, through the tunnel under the
// hill, past the supermarket's doors and double cassette, across the vote square beneath its
// posters, TVs and protesters, past Medorodor, calmed by the dahlia that falls from his shelf, who
// hands over the pencil, the talking mushroom eaten through its dialog into the trip, which shows
// Mario, up the two ledges to the large wheel, whose cut clears the smoke before the exit, and down
// into the handyman's car, driven into the stage end.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine4_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

using game::Player;
using namespace route;

constexpr uint64_t kSeed = 4;  // the road replay's seed: the car's and sentries' draws follow it

// Riding or driving, the hero on foot is gone from the level.
auto boarded() { return level_left(); }

// Started as `mirdolan --headless --scene World/Usine-4 --seed 4` starts it.
TEST(Usine4Walk, FromTheStartThroughEverySectionIntoTheStageEndInTheHandymansCar) {
    ReplayRoad road("World/Usine-4", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree, /*goal_first=*/true);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine4"));
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe has opened and the hero stands at the start
    // The hero on foot; null while he rides or drives (a new hero is made when he gets off).
    auto hero = [&] { return dynamic_cast<Player*>(tree.get_first_node_in_group("player")); };
    ASSERT_TRUE(hero());
    ASSERT_TRUE(hero()->is_on_floor());
    NodeRef bike(tree.current_scene()->get_node_or_null("Rue/Velo"));
    ASSERT_TRUE(bike.as<Node2D>());
    auto* wheel =
        dynamic_cast<game::VolantPollutionGros*>(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    ASSERT_TRUE(wheel);
    NodeRef car(tree.current_scene()->get_node_or_null("Fin/VoitureBricoltou"));
    ASSERT_TRUE(car.as<Node2D>());
    game::Global* global = game::Global::of(&tree);
    auto talking = [&] {
        return DialogVariables::value_text(tree.service<DialogSystem>().get_variable("Mecanique/DialogueEnCours")) ==
               "1";
    };
    auto tripping = [&] { return !tree.get_nodes_in_group("menu_champi").empty(); };
    bool tunnelled = false;

    // Columns are tiles of 16 px; the road is row 20.
    const std::vector<RouteLeg> legs = {
        {"run up to the save-point character (column 26)", {"right"}, past(23)},
        {"jump over him: he is a solid body", {"right", "jump"}, landed_past(27.5)},
        {"run into the bicycle (column 34): touching it, he boards it", {"right"}, boarded(), 120},
        {"ride it under the tyre's awning and the sentries' roofs, pedalling",
         {"right"},
         [&](const Player* p) {
             return p || (bike.as<Node2D>() && bike.as<Node2D>()->get_global_position().x > 64 * kTile);
         },
         600,
         "action"},
        {"get off before the bridge, unless the sentry's laser has thrown him off already",
         {},
         [&](const Player* p) { return p != nullptr; },
         60,
         "left_item"},
        {"on foot, take the hand again",
         {},
         [&](const Player*) { return global->selected_item == "Main"; },
         120,
         "right_item"},
        {"hop over the bicycle he left", {"right", "jump"}, frames(24)},
        {"run to the bridge", {"right"}, past(80.3)},
        {"jump out over the gap (columns 82-85)", {"right", "jump"}, frames(20)},
        {"second jump at the top", {"right", "jump"}, frames(8)},
        {"land past the gap", {"right"}, landed_past(86)},
        {"run into the garage to the first pool (columns 112-115)", {"right"}, past(110.3)},
        {"jump the first pool", {"right", "jump"}, landed_past(116.5)},
        {"run past the first petrol man to the second pool (columns 126-129)", {"right"}, past(124.3)},
        {"jump the second pool", {"right", "jump"}, landed_past(130.5)},
        {"walk into the tunnel's mouth: it carries him under the hill",
         {"right"},
         [&](const Player* p) { return tunnelled = p && p->get_global_position().x > 169 * kTile; },
         400},
        {"walk past the supermarket's doors and across the vote square", {"right"}, past(276), 600},
        {"walk past Medorodor into the zone that shakes his shelf (column 290)", {"right"}, past(290.5)},
        {"the dahlia falls on him; he calms down and talks, and his dialog hands over the pencil",
         {},
         [&](const Player*) { return global->has_crayon; },
         900,
         "ui_accept",
         24},
        {"read his dialog to its end", {}, [&](const Player*) { return !talking(); }, 900, "ui_accept", 24},
        {"walk under the mushroom bed to just short of the talking mushroom (column 300)", {"right"}, past(297.7)},
        {"take the mouth (the item left of the hand)", {}, frames(4), 10, "left_item"},
        {"open the mouth on it, then talk", {}, [&](const Player*) { return talking(); }, 200, "action", 24},
        {"answer it and eat it: the trip starts", {}, [&](const Player*) { return tripping(); }, 900, "ui_accept", 24},
        {"read the rest of its dialog", {}, [&](const Player*) { return !talking(); }, 900, "ui_accept", 24},
        {"take the hand again", {}, [&](const Player*) { return global->selected_item == "Main"; }, 120, "right_item"},
        {"walk on past Mario, whom the trip shows", {"right"}, past(305), 400},
        {"jump onto the first ledge (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(310.5)},
        {"jump up onto the wheel's ledge (row 14), over the handyman's car", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on it, short of the wheel", {"right"}, landed_above(14.5)},
        {"walk up to the wheel", {"right"}, past(322.6)},
        {"turn the wheel by hand until it cuts",
         {},
         [&](const Player*) { return wheel->pollution_coupee; },
         900,
         "action"},
        {"walk off the ledge onto the handyman's car: touching it, he boards it", {"right"}, boarded(), 200},
        {"drive it past the cleared smoke into the stage end at the exit door",
         {"right"},
         [&](const Player*) { return car.as<Node2D>() && car.as<Node2D>()->get_global_position().x > 339 * kTile; },
         600},
        {"the stage's report drains, saves the level and opens the map",
         {},
         [&](const Player*) { return scene_is("CarteUsine"); },
         6000},
    };

    ASSERT_EQ(walker.walk(legs), "");
    EXPECT_TRUE(tunnelled);
    EXPECT_TRUE(scene_is("CarteUsine"));
    EXPECT_TRUE(global->is_world_unlocked("usine5"));
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the exit saved the level";

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine4_road.replay");
        out << "# World 4 from its start to the stage end: over the save-point character, on the bicycle\n"
               "# under the tyre's awning to the sentry on the road, whose laser throws him off, over the\n"
               "# bridge's gap above the enemy car, over the garage's black-water pools, through the tunnel\n"
               "# under the hill, past the supermarket (its double cassette picked up), across the vote square,\n"
               "# Medorodor's pencil (the dahlia falls from his shelf onto him and calms him), the talking\n"
               "# mushroom eaten through its dialog (the trip shows Mario), the large wheel turned by hand until\n"
               "# it cuts (\"usine5\" opens), and the handyman's car boarded and driven into the stage end,\n"
               "# whose report opens the map. Written by tests/game/World/usine4_walk_test.cpp\n"
               "# (MIRDOLAN_UPDATE_REPLAYS=1), played by tests/game/Road/usine4_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-4 --seed 4 --input "
               "tests/game/Road/usine4_road.replay\n"
            << walker.replay();
    }
}

// The way in: on the world map, once world 4 is open, its portal takes the avatar through the
// loading screen into the level, the hero standing at its start.
TEST(Usine4Walk, WorldFoursOpenPortalLeadsIntoTheLevel) {
    ReplayRoad road("World/Carte/CarteUsine", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    game::Global::of(&tree)->unlock_world("usine4");
    ASSERT_EQ(tree.change_scene("World/Carte/CarteUsine"), Error::Ok);
    for (int i = 0; i < 90; ++i) tree.tick();
    auto* portal = dynamic_cast<game::BouleBlanche*>(
        tree.current_scene()->get_node_or_null("Lumieres/Portails/BouleBlancheUsine4"));
    auto* avatar = dynamic_cast<Node2D*>(tree.get_first_node_in_group("playercarte"));
    ASSERT_TRUE(portal && avatar);
    EXPECT_FALSE(portal->bloquee);
    avatar->set_global_position(portal->get_global_position());
    for (int i = 0; i < 2; ++i) tree.tick();
    ASSERT_TRUE(portal->touchee);
    Input::of(tree).action_press("action");
    for (int i = 0; i < 3; ++i) tree.tick();
    Input::of(tree).action_release("action");
    int i = 0;
    for (; i < 600 && !(tree.current_scene() && tree.current_scene()->get_name() == "Usine4"); ++i) tree.tick();
    ASSERT_LT(i, 600) << "still in " << (tree.current_scene() ? tree.current_scene()->get_name() : "");
    for (int k = 0; k < 60; ++k) tree.tick();
    auto* p = dynamic_cast<Player*>(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(p);
    EXPECT_LT(p->get_global_position().x, 4 * kTile) << "at the level's start";
}

}  // namespace
}  // namespace mir::test
