// The garden's test level from its checked-in replay, as the headless runner plays it: a damage
// zone brings the hero to one coin and the death flies come; he takes a tomato seed, plants it,
// waters it and eats the tomato (the flies flee, one coin back), pumps a full can and takes it,
// then takes the coin (one life more). MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/game.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(GardenRoad, ReplayPlantsWatersAndEatsATomatoPumpsACanAndTakesTheCoin) {
    ReplayRoad road(game::names::kGardenTestLevel, "game/Road/garden.replay", 25);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    game::Global* g = game::Global::of(&tree);
    ASSERT_NE(g, nullptr);

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    size_t most_flies = 0;
    int64_t lowest_coins = 99;
    for (int f = 1; f <= 1000; ++f) {
        tree.tick();
        most_flies = std::max(most_flies, tree.get_nodes_in_group("mouche_mort").size());
        lowest_coins = std::min(lowest_coins, g->current_coins);
        if (trace && f % 10 == 0) {
            auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
            std::printf("%4d x %.0f y %.0f coins %lld lives %lld cans %lld tomato seeds %lld item %s flies %zu\n", f,
                        hero ? hero->get_global_position().x : 0.0, hero ? hero->get_global_position().y : 0.0,
                        (long long)g->current_coins, (long long)g->vie, (long long)g->get_item_count("arrosoir"),
                        (long long)g->get_item_graine_count("tomate"), g->selected_item.c_str(),
                        tree.get_nodes_in_group("mouche_mort").size());
        }
    }
    EXPECT_EQ(lowest_coins, 1) << "the damage zone brought him to one coin";
    EXPECT_EQ(most_flies, 7u) << "and the death flies came";
    EXPECT_EQ(g->current_coins, 2) << "the tomato gave one back";
    EXPECT_TRUE(tree.get_nodes_in_group("mouche_mort").empty()) << "the flies fled";
    EXPECT_EQ(g->vie, 4) << "the coin gave a life";
    EXPECT_EQ(g->get_item_count("arrosoir"), 1) << "the watering used the can he came with; the pump filled one";
    EXPECT_EQ(g->get_item_graine_count("tomate"), 0) << "the seed was planted";
}

}  // namespace
}  // namespace mir::test
