// The checked-in road through world 7 (usine7_road.replay), from its entry: the wheel's cut turns
// the pig boss hostile, he bursts in the machine and takes the first walls with him, the brain
// flees its tube, the robot pig wakes behind the hero, the walls under BETON burst at his step, and
// the brain drone flies out through its two exits and crashes into the dahlia bed, and
// the giver in the last cage, freed, opens the nature world before the stage end's report opens
// the world map.
#include <gtest/gtest.h>

#include <string>

#include "game/Global/Global.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/World/Usine-7.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(Usine7Road, TheRoadThroughWorldSevenBurstsTheBossAndItsWallsAndOpensNature) {
    ReplayRoad road("World/Usine-7", "game/Road/usine7_road.replay", 17);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto at = [&](const char* path) { return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr; };
    bool cut = false, hostile = false, transformed = false, first_walls_burst = false, brain_fled = false;
    bool pig_woken = false, road_walls_burst = false, lapiwifi = false, report = false, on_map = false;
    bool pig_chasing = false, giver_freed = false, nature_before_giver = false, drone_through_exits = false, drone_crashed = false;
    for (int f = 0; f < 9000 && !on_map; ++f) {
        tree.tick();
        if (auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Bureau/VolantPollutionGros")))
            cut = wheel->pollution_coupee;
        if (Node* boss = at("Bureau/PorcPatron")) {
            hostile = hostile || boss->get("mechant_actif").as_bool();
            transformed = transformed || boss->get("transhumanisme").as_bool();
        }
        if (auto* level = dynamic_cast<game::Usine_7*>(tree.current_scene())) {
            first_walls_burst = cut && !at("Bureau/Beton_1er") && !at("Bureau/Beton_1er2");
            road_walls_burst = !at("BETON/Beton_Arme") && !at("BETON/Beton_Arme2");
            brain_fled = level->cervo_fuite;
            lapiwifi = level->surveillance_lapiwifi;
            if (Node* pig = at("Mob/Robopork")) {
                pig_woken = pig->get("player_activ").as_bool();
                pig_chasing = pig_chasing || pig->get("chasse_player").as_bool();
            }
            if (Node* drone = at("Drone/Drone_Guerre_cerveau")) {
                drone_through_exits = drone_through_exits || drone->get("teleporte").as_bool();
                drone_crashed = drone->get("drone_explose").as_bool();
            } else {
                drone_crashed = drone_through_exits;  // burst and gone after its flight
            }
            if (Node* giver = at("Fin/Basscal_V2")) giver_freed = !giver->get("ildanse").as_bool();
            nature_before_giver = nature_before_giver ||
                                  (!giver_freed && game::Global::of(&tree)->is_world_unlocked("nature"));
        }
        for (Node* s : tree.get_nodes_in_group("menu_telepuce")) report = report || s->get_name() == "Menu_Bravo_stage";
        on_map = tree.current_scene() && tree.current_scene()->get_name() == "CarteUsine";
    }
    ASSERT_TRUE(on_map) << "still in " << (tree.current_scene() ? tree.current_scene()->get_name() : "");
    EXPECT_TRUE(cut);
    EXPECT_TRUE(hostile) << "the cut turned the boss hostile";
    EXPECT_TRUE(transformed) << "the boss ran into the machine";
    EXPECT_TRUE(first_walls_burst) << "his burst took the first walls";
    EXPECT_TRUE(brain_fled);
    EXPECT_TRUE(lapiwifi) << "the second tube area";
    EXPECT_TRUE(pig_woken);
    EXPECT_TRUE(pig_chasing) << "the running brain and the hero's step set the pig after him";
    EXPECT_TRUE(road_walls_burst);
    EXPECT_TRUE(report) << "the stage end showed its report";
    EXPECT_TRUE(drone_through_exits) << "the brain drone flew out through its exits";
    EXPECT_TRUE(drone_crashed) << "into the dahlia bed";
    EXPECT_TRUE(giver_freed);
    EXPECT_FALSE(nature_before_giver) << "the wheel opens no world";
    EXPECT_TRUE(game::Global::of(&tree)->is_world_unlocked("nature")) << "the giver's dialog";
}

}  // namespace
}  // namespace mir::test
