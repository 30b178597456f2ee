// The checked-in road of a failed check at world 5's gate (prison_world_road.replay), in French
// and in English: the camera guard finds no drawing and the hero is taken to the prison, where
// the prisoner takes the guard's key, opens the cell's bars and the gate with it and walks into
// the cupboard, which gives the hero back by the exit; the exit leads to world 5 before its gate,
// so the prison is no dead end.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collision_object_2d.h"
#include "game/Global/Global.h"
#include "game/Objects/placard/placard_prison.h"
#include "game/Player/Mirdolan_Prisonnier.h"
#include "game/Player/Player.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

class PrisonWorldRoad : public ::testing::TestWithParam<const char*> {};

TEST_P(PrisonWorldRoad, AFailedCheckAtWorldFivesGateLeadsThroughThePrisonBackToTheGate) {
    ReplayRoad road("World/Usine-5", "game/Road/prison_world_road.replay", 5);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    game::Global::of(&tree)->change_language(GetParam());
    auto at = [&](const char* path) { return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr; };
    auto name = [&] { return tree.current_scene() ? tree.current_scene()->get_name() : std::string(); };
    bool jailed = false, key = false, bars_open = false, hero_given = false, back = false;
    for (int f = 0; f < 1400 && !back; ++f) {
        tree.tick();
        if (name() == "Usine_Prison") {
            jailed = true;
            if (auto* p = dynamic_cast<game::Mirdolan_Prisonnier*>(tree.get_first_node_in_group("player")))
                key = key || p->Porte_Clef;
            if (auto* bars = dynamic_cast<CollisionShape2D*>(at("Porte_Cellule/Barreaux/CollisionShape2D")))
                bars_open = bars_open || bars->is_disabled();
            if (auto* c = dynamic_cast<game::placard_prison*>(at("Vestiaire/placard_prison")))
                hero_given = hero_given || c->cado_donne;
        }
        back = jailed && name() == "Usine5";
    }
    EXPECT_TRUE(jailed) << "the failed check led into the prison";
    EXPECT_TRUE(key) << "the prisoner took the guard's key";
    EXPECT_TRUE(bars_open) << "the key opened the cell";
    EXPECT_TRUE(hero_given) << "the cupboard gave the hero back";
    ASSERT_TRUE(back) << "still in " << name();
    for (int f = 0; f < 30; ++f) tree.tick();
    auto* hero = dynamic_cast<game::Player*>(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero) << "the full hero again, not the prisoner";
    EXPECT_LT(hero->get_global_position().x, 34 * 16) << "before the gate";
    EXPECT_TRUE(at("Barriere")) << "the gate's bar still closed";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PrisonWorldRoad, ::testing::Values("FR", "ENG"));

}  // namespace
}  // namespace mir::test
