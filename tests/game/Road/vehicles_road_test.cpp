// The getting-around test level by vehicle, from its checked-in replay: the bicycle boarded,
// carried by the tunnel to a new ridden bicycle at its far end, and ridden into the accident; the
// hero back at the return point between the tunnel's ends drives the electric car and gets off;
// a teleporter sends him to the acid bath at the far end, where the last life goes; the game-over
// dialog leads into the limbo, whose exit loads the hidden save: he is back at its return point.
// MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/game.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(VehiclesRoad, ReplayRidesDrivesTeleportsAndGoesThroughTheLimboToTheHiddenSave) {
    ReplayRoad road("World/Test/Vehicules", "game/Road/vehicles.replay", 23);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto* retour = dynamic_cast<Node2D*>(tree.current_scene()->get_node_or_null("Retour_Fin"));
    auto* arrival = dynamic_cast<Node2D*>(tree.current_scene()->get_node_or_null("Saut_B"));
    ASSERT_TRUE(retour && arrival);
    const Vector2 return_point = retour->get_global_position();
    const double arrival_x = arrival->get_global_position().x;
    game::Global* global = game::Global::of(&tree);

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    bool rode = false, carried = false, thrown = false, drove = false, off_the_car = false;
    bool teleported = false, last_life = false, game_over_dialog = false, limbo = false, back = false;
    double last_x = 0, limbo_x = 0;
    for (int f = 1; f <= 3800; ++f) {
        tree.tick();
        Node* scene = tree.current_scene();
        if (scene->get_name() == "Limbes") {
            limbo = limbo || last_life;
            if (auto* body = scene->get_node_as<Node2D>("Player_entite")) limbo_x = body->get_global_position().x;
            continue;
        }
        back = back || limbo;
        if (!back) {
            last_life = last_life || global->vie == 0;
            game_over_dialog = game_over_dialog || (last_life && tree.is_paused());
        }
        auto* hero = scene->get_node_as<Node2D>("Player");
        if (hero) {
            const double x = hero->get_global_position().x;
            teleported = teleported || (off_the_car && !back && std::abs(x - arrival_x) < 30 && last_x < 2400);
            last_x = x;
        }
        Node2D* bike = nullptr;
        for (Node* n : tree.get_nodes_in_group("velo_player")) bike = dynamic_cast<Node2D*>(n);
        auto* car = scene->get_node_as<Node2D>("Tesla");
        drove = drove || (car && car->get("ya_ti_un_pilote").as_bool());
        off_the_car = off_the_car || (drove && car && !car->get("ya_ti_un_pilote").as_bool());
        rode = rode || bike;
        carried = carried || (bike && bike->get_name() != "Velo");
        thrown = thrown || (carried && hero && hero->get("mort").as_bool());
        if (trace && f % 10 == 0)
            std::printf("%4d hero %7.1f %6.1f bike %7.1f car %7.1f %s\n", f, hero ? hero->get_global_position().x : 0,
                        hero ? hero->get_global_position().y : 0, bike ? bike->get_global_position().x : 0,
                        car ? car->get_global_position().x : 0,
                        car && car->get("ya_ti_un_pilote").as_bool() ? "driven" : "");
    }
    EXPECT_TRUE(rode);
    EXPECT_TRUE(carried) << "the tunnel made a new ridden bicycle at its far end";
    EXPECT_TRUE(thrown) << "the accident threw the rider off";
    EXPECT_TRUE(drove);
    EXPECT_TRUE(off_the_car) << "and got off";
    EXPECT_TRUE(teleported) << "the teleporter by the return point sent him to the far end";
    EXPECT_TRUE(last_life) << "the acid bath took every life";
    EXPECT_TRUE(game_over_dialog) << "the game-over dialog paused the game";
    EXPECT_TRUE(std::filesystem::exists(road.user_dir() / game::names::kHiddenSaveFile));
    ASSERT_TRUE(limbo) << "the dialog led into the limbo";
    EXPECT_GT(limbo_x, 3000) << "he ran to its exit";
    ASSERT_TRUE(back) << "the exit loaded the hidden save";
    Node* scene = tree.current_scene();
    EXPECT_EQ(scene->get_name(), "TestVehicules");
    auto* hero = scene->get_node_as<Node2D>("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->get_global_position().x, return_point.x, 16) << "at the hidden save's return point";
    EXPECT_FALSE(hero->get("mort").as_bool());
    EXPECT_GE(global->vie, 1) << "the limbo gave a life back";
    EXPECT_FALSE(tree.is_paused());
    EXPECT_FALSE(global->is_vehicule_mode_active());
}

}  // namespace
}  // namespace mir::test
