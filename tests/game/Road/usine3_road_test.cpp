// The checked-in road through world 3 (usine3_road.replay), from its entry: it turns the phase at
// the switch over the road (the moat's bridge lies, the gate opens), crosses the belts and the
// garden terrace (the can and the four seeds picked up), cuts the large wheel (the smoke before the
// exit clears with it) and walks into the stage end, whose report opens the world map, where world
// 4's portal is now open and its smoke gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/tile_map.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/World/decors/elements/Fumee_Noire.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(Usine3Road, TheRoadThroughWorldThreeCutsTheWheelAndOpensWorldFoursPortal) {
    ReplayRoad road("World/Usine-3", "game/Road/usine3_road.replay", 13);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto at = [&](const char* path) { return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr; };
    game::Global* global = game::Global::of(&tree);
    bool cut = false, smoke_cleared = false, report = false, bridge = false, on_map = false;
    for (int f = 0; f < 9000 && !on_map; ++f) {
        tree.tick();
        if (auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Fin/VolantPollutionGros")))
            cut = wheel->pollution_coupee;
        if (Node* smoke = at("Fumee/Fumee_Noire")) smoke_cleared = smoke->get("coupe").as_bool();
        if (auto* map = dynamic_cast<TileMap*>(at("Map"))) bridge = bridge || map->get_cell(140, 20) == 7;
        for (Node* s : tree.get_nodes_in_group("menu_telepuce")) report = report || s->get_name() == "Menu_Bravo_stage";
        on_map = tree.current_scene() && tree.current_scene()->get_name() == "CarteUsine";
    }
    ASSERT_TRUE(on_map) << "still in " << (tree.current_scene() ? tree.current_scene()->get_name() : "");
    EXPECT_TRUE(bridge) << "the switch laid the moat's blue bridge";
    EXPECT_FALSE(global->block_switch);
    EXPECT_TRUE(cut);
    EXPECT_TRUE(smoke_cleared) << "the wheel's cut stopped the smoke before the exit";
    EXPECT_TRUE(report) << "the stage end showed its report";
    EXPECT_GE(global->get_item_count("arrosoir"), 1);
    for (const char* seed : {"fleur", "tomate", "carotte", "ronce"})
        EXPECT_GE(global->inventaire_graine.get(seed).as_int(), 1) << seed;
    EXPECT_TRUE(global->is_world_unlocked("usine4"));
    for (int f = 0; f < 30; ++f) tree.tick();
    auto* portal = dynamic_cast<game::BouleBlanche*>(at("Lumieres/Portails/BouleBlancheUsine4"));
    ASSERT_TRUE(portal);
    EXPECT_FALSE(portal->bloquee);
    EXPECT_TRUE(dynamic_cast<game::BouleBlanche*>(at("Lumieres/Portails/BouleBlancheUsine5"))->bloquee);
    EXPECT_FALSE(dynamic_cast<game::Fumee_Noire_carte*>(at("Fumees/Fumee_Noire_carte_Usine4"))->bloquee)
        << "the map's smoke before world 4 is gone";
}

}  // namespace
}  // namespace mir::test
