// The getting-around test level by vehicle, from its checked-in replay: the bicycle boarded,
// carried by the tunnel to a new ridden bicycle at its far end, and ridden into the accident; the
// hero back at the return point between the tunnel's ends drives the electric car and gets off.
// MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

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
#include "game/game.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(VehiclesRoad, ReplayRidesThroughTheTunnelIntoAnAccidentThenDrivesTheCar) {
    ReplayRoad road("World/Test/Vehicules", "game/Road/vehicles.replay", 23);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    bool rode = false, carried = false, thrown = false, drove = false;
    for (int f = 1; f <= 1500; ++f) {
        tree.tick();
        Node* scene = tree.current_scene();
        auto* hero = scene->get_node_as<Node2D>("Player");
        Node2D* bike = nullptr;
        for (Node* n : tree.get_nodes_in_group("velo_player")) bike = dynamic_cast<Node2D*>(n);
        auto* car = scene->get_node_as<Node2D>("Tesla");
        drove = drove || (car && car->get("ya_ti_un_pilote").as_bool());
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
    auto* car = tree.current_scene()->get_node_as<Node2D>("Tesla");
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->get("ya_ti_un_pilote").as_bool()) << "and got off";
    EXPECT_NE(tree.current_scene()->get_node_or_null("Player"), nullptr);
    EXPECT_FALSE(game::Global::of(&tree)->is_vehicule_mode_active());
}

}  // namespace
}  // namespace mir::test
