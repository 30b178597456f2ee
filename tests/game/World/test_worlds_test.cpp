// The shipped test worlds: the first world map's seven test portals each lead to their factory
// world's loading screen, and the test cage stocks the run state and prints each body that walks
// into its test area.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche_test.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(TestWorlds, TheFirstWorldMapsPortalsLeadThroughEachFactorysLoadingScreen) {
    ReplayRoad road("World/World-origine", "", 1);
    ASSERT_EQ(road.error(), "");
    road.tree.step(10);
    Node* portals = road.tree.current_scene()->get_node_or_null("Lumieres/Portails");
    ASSERT_TRUE(portals);
    ASSERT_EQ(portals->get_children().size(), 7u);
    for (int n = 1; n <= 7; ++n) {
        auto* p = portals->get_node_as<game::BouleBlanche_test>("BouleBlanche_test_Usine" + std::to_string(n));
        ASSERT_TRUE(p) << n;
        EXPECT_EQ(p->destination_scene(), game::names::factory_loading_screen(n));
        EXPECT_TRUE(SceneLibrary::get().exists(p->destination_scene())) << n;
    }
}

TEST(TestWorlds, TheTestCageStocksTheRunAndPrintsTheHeroWalkingIntoItsArea) {
    LogCapture log;
    ReplayRoad road("World/cagetest", "", 1);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    tree.step(30);
    game::Global* g = game::Global::of(&tree);
    EXPECT_EQ(g->current_piece, 99);
    EXPECT_EQ(g->vie, 99);
    EXPECT_TRUE(g->has_radiocassette);
    EXPECT_EQ(g->inventaire_graine.get("ronce").as_int(), 2);
    log.clear();
    auto* hero = tree.current_scene()->get_node_as<Node2D>("Player");
    ASSERT_TRUE(hero);
    Input::of(tree).action_press("right");
    for (int i = 0; i < 120 && hero->get_position().x < 96; ++i) tree.tick();
    Input::of(tree).action_release("right");
    EXPECT_GE(hero->get_position().x, 96);
    EXPECT_TRUE(log.contains("cococolisisiion"));
}

}  // namespace
}  // namespace mir::test
