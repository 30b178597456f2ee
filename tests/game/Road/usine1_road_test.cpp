// The checked-in road through world 1 (usine1_road.replay), from its portal on the world map: it
// picks up the first seeds, glides over the chasm, turns the phase at the moat's switch, crosses the
// drone yard with a follower after the hero, cuts the large wheel (the smoke before the exit clears
// with it) and walks into the stage end at the exit door, whose report opens the world map, where
// world 2's portal is now open.
#include <gtest/gtest.h>

#include <string>

#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/World/decors/elements/Fumee_Noire.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(Usine1Road, TheRoadThroughWorldOneCutsTheWheelAndOpensWorldTwosPortal) {
    ReplayRoad road("World/Carte/CarteUsine", "game/Road/usine1_road.replay", 11);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto at = [&](const char* path) { return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr; };
    game::Global* global = game::Global::of(&tree);
    bool entered = false, cut = false, glided = false, followed = false, smoke_cleared = false, report = false;
    bool on_map = false;
    for (int f = 0; f < 9000 && !on_map; ++f) {
        tree.tick();
        if (auto* wheel = dynamic_cast<game::VolantPollutionGros*>(at("Fin/VolantPollutionGros")))
            cut = wheel->pollution_coupee;
        if (auto* p = dynamic_cast<game::Player*>(tree.get_first_node_in_group("player")))
            glided = glided || p->state == game::Player::Glide;
        if (Node* d = at("Drones/Drone_ctrl3_v2")) followed = followed || d->get("bougeable").as_bool();
        if (Node* smoke = at("Fumee/Fumee_Noire")) smoke_cleared = smoke->get("coupe").as_bool();
        for (Node* s : tree.get_nodes_in_group("menu_telepuce")) report = report || s->get_name() == "Menu_Bravo_stage";
        const std::string name = tree.current_scene() ? tree.current_scene()->get_name() : "";
        entered = entered || name == "Usine1";
        on_map = entered && name == "CarteUsine";
    }
    ASSERT_TRUE(entered) << "world 1's portal was entered";
    ASSERT_TRUE(on_map) << "still in " << (tree.current_scene() ? tree.current_scene()->get_name() : "");
    EXPECT_TRUE(glided) << "over the chasm";
    EXPECT_TRUE(followed) << "a follower drone took the hero in the yard";
    EXPECT_TRUE(cut);
    EXPECT_TRUE(smoke_cleared) << "the wheel's cut stopped the smoke before the exit";
    EXPECT_TRUE(report) << "the stage end showed its report";
    EXPECT_FALSE(global->block_switch) << "the moat's switch turned the phase";
    EXPECT_EQ(global->inventaire_graine.get("fleur").as_int(), 1);
    EXPECT_EQ(global->inventaire_graine.get("tomate").as_int(), 1);
    EXPECT_TRUE(global->is_world_unlocked("usine2"));
    for (int f = 0; f < 30; ++f) tree.tick();
    auto* portal = dynamic_cast<game::BouleBlanche*>(at("Lumieres/Portails/BouleBlancheUsine2"));
    ASSERT_TRUE(portal);
    EXPECT_FALSE(portal->bloquee);
    EXPECT_TRUE(dynamic_cast<game::BouleBlanche*>(at("Lumieres/Portails/BouleBlancheUsine3"))->bloquee);
    EXPECT_FALSE(dynamic_cast<game::Fumee_Noire_carte*>(at("Fumees/Fumee_Noire_carte_Usine2"))->bloquee)
        << "the map's smoke before world 2 is gone";
    EXPECT_TRUE(dynamic_cast<game::Fumee_Noire_carte*>(at("Fumees/Fumee_Noire_carte_Usine3"))->bloquee);
}

}  // namespace
}  // namespace mir::test
