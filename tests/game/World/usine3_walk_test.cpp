// Factory world 3 played on foot from its entry to the stage end with injected actions only: over
// the save-point character and the gearbox, beneath the robots' pen and the colour grid, past the
// music and tempo wheels, the phase switch that lays the moat's bridge and opens the gate, over the
// belts' gap, past the teleporter booth and over the pits beneath the gallery, up onto the garden
// terrace (the can and the four seeds picked up), under the acid roof and up to the large wheel,
// whose cut clears the smoke before the exit.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine3_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/support/level_route.h"
#include "game/support/recordings.h"
#include "game/support/replay_road.h"
#include "game/support/world_roads.h"

namespace mir::test {
namespace {

using game::Player;
using namespace route;

constexpr uint64_t kSeed = 13;  // the road replay's seed: the animals' and clouds' draws follow it

// Started as `mirdolan --headless --scene World/Usine-3 --seed 13`, as world 3's portal opens it.
TEST(Usine3Walk, FromTheEntryThroughEverySectionToTheStageEndOnFoot) {
    ReplayRoad road("World/Usine-3", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walk(tree);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine3"));
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe has opened and the hero stands at the start
    NodeRef hero(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero.as<Player>());
    ASSERT_TRUE(hero.as<Player>()->is_on_floor());
    auto* wheel = dynamic_cast<game::VolantPollutionGros*>(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    ASSERT_TRUE(wheel);
    game::Global* global = game::Global::of(&tree);
    ASSERT_TRUE(global->block_switch) << "a new game starts in phase true: the bridge is up, the gate shut";

    ASSERT_FALSE(wheel->pollution_coupee);
    const std::string stuck = walk.walk(usine3_legs(tree, true));
    ASSERT_EQ(stuck, "");
    EXPECT_TRUE(scene_is("CarteUsine"));
    EXPECT_TRUE(global->is_world_unlocked("usine4"));
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the exit saved the level";
    EXPECT_GE(global->get_item_count("arrosoir"), 1) << "the can on the terrace";
    for (const char* seed : {"fleur", "tomate", "carotte", "ronce"})
        EXPECT_GE(global->inventaire_graine.get(seed).as_int(), 1) << seed;

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine3_road.replay");
        out << "# World 3 from its entry to the stage end, on foot: the hall, beneath the robots' pen, the\n"
               "# music hall, the phase switch that bridges the moat and opens the gate, the belts, the pits\n"
               "# beneath the teleporters' gallery, the garden terrace (the can and the four seeds), the acid\n"
               "# roof, the two ledges, the large wheel turned by hand until it cuts (the mist closes, the\n"
               "# smoke clears, \"usine4\" opens) and the stage end, whose report opens the map. Written by\n"
               "# tests/game/World/usine3_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/usine3_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-3 --seed 13 --input tests/game/Road/usine3_road.replay\n"
            << walk.replay();
    }
}

// The teleporter section: a jump in the lower booth takes the hero up to the gallery's booth
// (the map's partner paths hold), and walking on into the gallery turns his gravity over.
TEST(Usine3Walk, TheLowerBoothLeadsUpToTheGalleryWhereGravityTurnsOver) {
    ReplayRoad road("World/Usine-3", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walk(tree);
    tree.step(100);
    auto* hero = dynamic_cast<Player*>(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero);
    auto* upper = dynamic_cast<Node2D*>(tree.current_scene()->get_node_or_null("Teleporteurs/Teleporteur_Haut"));
    ASSERT_TRUE(upper);
    hero->teleport({205 * kTile, 309});
    tree.step(30);
    walk.act("jump", true);
    const int took = walk.step_until([&] { return hero->get_global_position().distance_to(upper->get_global_position()) < 24; }, 60);
    walk.act("jump", false);
    ASSERT_GE(took, 0) << "the hero stayed at (" << hero->get_global_position().x << ", " << hero->get_global_position().y << ")";
    tree.step(60);
    EXPECT_LT(hero->get_global_position().y, 12 * kTile) << "on the gallery";
    walk.act("right", true);
    EXPECT_GE(walk.step_until([&] { return hero->gravity_normal.y < 0; }, 240), 0) << "gravity turned over";
    walk.act("right", false);
}

// The liberation yard: a cassette thrown on the pen frees the robot man it reaches, once the pen's
// activation zone has woken the robots up, into the free man of the recording's colour.
TEST(Usine3Walk, ACassetteThrownOnThePenFreesARobotInTheRecordingsColour) {
    struct Case {
        double hz;
        const char* freed;  // the free man's scene
    };
    const Case cases[] = {{500, "Mob/Zeruzudod/Humain_libre_bleu"},
                          {600, "Mob/Zeruzudod/Humain_libre_vert"},
                          {850, "Mob/Zeruzudod/Humain_libre_jaune"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        ReplayRoad road("World/Usine-3", "", kSeed);
        ASSERT_EQ(road.error(), "");
        SceneTree& tree = road.tree;
        LevelRoute walk(tree);
        write_tone(0, c.hz, 2.0, 0.9);
        game::Global* global = game::Global::of(&tree);
        global->add_item("cassette");
        tree.step(100);
        for (int i = 0; i < 8 && global->selected_item != "Cassette"; ++i) {  // the item key
            walk.act("right_item", true);
            tree.step(3);
            walk.act("right_item", false);
            tree.step(3);
        }
        ASSERT_EQ(global->selected_item, "Cassette");
        auto* hero = dynamic_cast<Player*>(tree.get_first_node_in_group("player"));
        ASSERT_TRUE(hero);
        Node* pen = tree.current_scene()->get_node_or_null("Robots");
        ASSERT_TRUE(pen);
        auto freed = [&] {
            std::string out;
            for (Node* n : pen->get_children())
                if (!n->is_queued_for_deletion() && n->scene_file_path().find("libre") != std::string::npos)
                    out = n->scene_file_path();
            return out;
        };
        EXPECT_EQ(freed(), "");
        hero->teleport({58 * kTile, 13 * kTile});
        tree.step(60);  // on the pen's girder, the robots awake
        walk.act("action", true);
        tree.step(2);
        walk.act("action", false);
        EXPECT_GE(walk.step_until([&] { return !freed().empty(); }, 240), 0) << "no robot freed";
        EXPECT_EQ(freed(), c.freed);
    }
}

}  // namespace
}  // namespace mir::test
