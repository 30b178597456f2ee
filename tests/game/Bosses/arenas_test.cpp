// The bosses' arenas: each loads headless and runs; the factory-6 arena's boss can be beaten by
// waves through its ten pipes and skull, and its end freezes the pump tiles.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "engine/anim/animated_sprite.h"
#include "engine/anim/animation_player.h"
#include "game/Mob/Lapiwifi_Boss.h"
#include "game/common/names.h"

namespace mir {
namespace {

class ArenaTest : public test::BossTest {};

TEST_F(ArenaTest, EachArenaLoadsAndRuns) {
    const char* bosses[] = {"Lapiwifi_Boss", "Lapiwifi_mini_boss", "PorcPatron", "Robopork"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(game::names::kBossArenas[i]);
        Node* root = load_level(game::names::kBossArenas[i]);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->get_node_or_null(bosses[i]), nullptr);
        EXPECT_NE(root->get_node_or_null("Player"), nullptr);
        run(3);
        EXPECT_EQ(tree->current_scene(), root);
    }
}

TEST_F(ArenaTest, TheFactory6BossIsBeatenThroughItsPipesAndThePumpsStop) {
    Node* root = load_level(game::names::kBossArenas[0]);
    auto* boss = root->get_node_as<game::Lapiwifi_Boss>("Lapiwifi_Boss");
    auto* pump = root->get_node_as<AnimatedSprite>("Pompes/Pompe0");
    ASSERT_TRUE(boss && pump);
    EXPECT_TRUE(pump->is_playing());
    Node* zone = boss->get_node("zone_impact_lapiwifi");
    int waves = 0;
    for (int i = 0; i < 400 && playing(boss) != "fin"; ++i) {
        finish(boss);
        if (!boss->impact) {
            zone->call("desimplantation_rouge");
            ++waves;
        }
    }
    EXPECT_EQ(playing(boss), "fin");
    EXPECT_LT(boss->coup_restant, 0);
    EXPECT_EQ(boss->coupfinal, 8);
    EXPECT_GE(waves, 8 + 9);
    EXPECT_FALSE(pump->is_playing());
}

}  // namespace
}  // namespace mir
