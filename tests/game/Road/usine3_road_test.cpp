// The checked-in road through world 3 (usine3_road.replay), from its entry: it turns the phase at
// the switch over the road (the moat's bridge lies, the gate opens), crosses the belts and the
// garden terrace (the can and the four seeds picked up), cuts the large wheel (the smoke before the
// exit clears with it) and walks into the stage end, whose report opens the world map, where world
// 4's portal is now open and its smoke gone; in French and in English, each with its own birds.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/os/os.h"
#include "engine/scene/canvas_item.h"
#include "engine/render/tile_map.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/World/decors/elements/Fumee_Noire.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

// The road in one language: its birds shown, the road's milestones, the map's portal after it.
void play(const char* locale, const char* bird, const char* other_bird) {
    OS::get().set_locale(locale);
    ReplayRoad road("World/Usine-3", "game/Road/usine3_road.replay", 13);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto at = [&](const char* path) { return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr; };
    game::Global* global = game::Global::of(&tree);
    bool cut = false, smoke_cleared = false, report = false, bridge = false, on_map = false;
    for (int f = 0; f < 9000 && !on_map; ++f) {
        tree.tick();
        if (f == 100) {
            auto* shown = dynamic_cast<CanvasItem*>(at((std::string("Objets/") + bird).c_str()));
            auto* hidden = dynamic_cast<CanvasItem*>(at((std::string("Objets/") + other_bird).c_str()));
            ASSERT_TRUE(shown && hidden);
            EXPECT_TRUE(shown->is_visible());
            EXPECT_FALSE(hidden->is_visible());
        }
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

TEST(Usine3Road, TheRoadThroughWorldThreeCutsTheWheelAndOpensWorldFoursPortal) {
    for (auto [locale, bird, other] : {std::tuple{"fr_FR", "OIseau_Tuto_K7", "OIseau_Tuto_K7_ENG"},
                                       std::tuple{"en_GB", "OIseau_Tuto_K7_ENG", "OIseau_Tuto_K7"}}) {
        SCOPED_TRACE(locale);
        play(locale, bird, other);
    }
    OS::get().set_locale("fr_FR");
}

}  // namespace
}  // namespace mir::test
