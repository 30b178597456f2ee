// The checked-in road through world 2 (usine2_road.replay), from its start: the factory doors of the
// streets open and let their viruses out, the hero climbs the hospital, crosses the acid baths on
// the pillars, frees Basscal from his cage (the umbrella), draws the tentacles back as he passes,
// turns the quarantine locks' phase, cuts the large wheel (the smoke before the exit clears with
// it), leaves for the handyman's interlude, takes the radio-cassette and walks into the stage end,
// whose report opens the world map, where world 3's portal is now open.
#include <gtest/gtest.h>

#include <string>

#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/World/decors/elements/Fumee_Noire.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

// The same road in both languages (the handyman's dialog is read from its English timeline).
class Usine2Road : public ::testing::TestWithParam<const char*> {};

TEST_P(Usine2Road, TheRoadThroughWorldTwoAndTheInterludeOpensWorldThreesPortal) {
    ReplayRoad road("World/Usine-2", "game/Road/usine2_road.replay", 23);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto at = [&](const char* path) { return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr; };
    game::Global* global = game::Global::of(&tree);
    global->change_language(GetParam());
    bool cut = false, smoke_cleared = false, report = false, interlude = false, on_map = false;
    bool door_let_out = false, tentacle_drew_back = false, died = false;
    for (int f = 0; f < 6000 && !on_map; ++f) {
        tree.tick();
        if (auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Fin/VolantPollutionGros")))
            cut = wheel->pollution_coupee;
        if (Node* smoke = at("Fumee/Fumee_Noire")) smoke_cleared = smoke->get("coupe").as_bool();
        if (Node* door = at("Portes/PorteUsine")) door_let_out = door_let_out || door->get("mob_lance").as_bool();
        if (Node* t = at("Tentacules/TentaculeCovid"))
            tentacle_drew_back = tentacle_drew_back || !t->get("tentacule_sorti").as_bool();
        if (Node* p = tree.get_first_node_in_group("player")) died = died || p->get("mort").as_bool();
        for (Node* s : tree.get_nodes_in_group("menu_telepuce")) report = report || s->get_name() == "Menu_Bravo_stage";
        const std::string name = tree.current_scene() ? tree.current_scene()->get_name() : "";
        interlude = interlude || name == "Transition_Bricoltou";
        on_map = interlude && name == "CarteUsine";
    }
    ASSERT_TRUE(on_map) << "still in " << (tree.current_scene() ? tree.current_scene()->get_name() : "");
    EXPECT_TRUE(door_let_out) << "the first factory door let its virus out";
    EXPECT_TRUE(tentacle_drew_back) << "a tentacle drew back under the hero";
    EXPECT_FALSE(died) << "no life lost on the road";
    EXPECT_TRUE(cut);
    EXPECT_TRUE(smoke_cleared) << "the wheel's cut stopped the smoke before the exit";
    EXPECT_TRUE(report) << "the interlude's stage end showed its report";
    EXPECT_EQ(global->get_item_count("parapluie"), 1) << "Basscal, freed from his cage, gave the umbrella";
    EXPECT_TRUE(global->has_radiocassette) << "the handyman gave the radio-cassette";
    EXPECT_FALSE(global->block_switch) << "the second lock's switch turned the phase";
    EXPECT_TRUE(global->is_world_unlocked("usine3"));
    EXPECT_FALSE(global->is_world_unlocked("usine4"));
    for (int f = 0; f < 30; ++f) tree.tick();
    auto* portal = dynamic_cast<game::BouleBlanche*>(at("Lumieres/Portails/BouleBlancheUsine3"));
    ASSERT_TRUE(portal);
    EXPECT_FALSE(portal->bloquee);
    EXPECT_TRUE(dynamic_cast<game::BouleBlanche*>(at("Lumieres/Portails/BouleBlancheUsine4"))->bloquee);
    EXPECT_FALSE(dynamic_cast<game::Fumee_Noire_carte*>(at("Fumees/Fumee_Noire_carte_Usine3"))->bloquee)
        << "the map's smoke before world 3 is gone";
}

INSTANTIATE_TEST_SUITE_P(Languages, Usine2Road, ::testing::Values("FR", "ENG"));

}  // namespace
}  // namespace mir::test
