// The bosses' checked-in replays, played through their arenas: the turret broken by ten red
// waves, the factory-6 boss beaten through its pipes and skull with its pumps stopped, the pig
// boss talked to, turned hostile by the wheel, transformed and bursting the first walls, and the
// giant pig robot woken, driven into the foundry and electrified, its brain flying off.
#include <gtest/gtest.h>

#include "engine/anim/animated_sprite.h"
#include "game/Mob/Lapiwifi_Boss.h"
#include "game/Mob/Lapiwifi_mini_boss.h"
#include "game/Mob/PorcPatron.h"
#include "game/Mob/Robopork.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

// The loop leaves on the tick that sets lapiwifi_casse, so 1500 is only a ceiling, and the checks
// below see the turret as it was on that very tick.
TEST(BossRoads, TheTurretIsBrokenByTenHits) {
    ReplayRoad road("World/Test/Bosses/Tourelle", "game/Road/boss_tourelle.replay", 29);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto* turret = dynamic_cast<game::Lapiwifi_mini_boss*>(tree.current_scene()->get_node_or_null("Lapiwifi_mini_boss"));
    ASSERT_NE(turret, nullptr);
    bool attacked = false;
    for (int f = 0; f < 1500 && !turret->lapiwifi_casse; ++f) {
        tree.tick();
        // Latched on each tick, because the attack animation has given way to "dead" by the time
        // the loop ends.
        attacked = attacked || game::util::current_animation(turret, "AnimationPlayer") == "idle_mechant";
    }
    EXPECT_TRUE(attacked) << "it fired its waves";
    EXPECT_TRUE(turret->lapiwifi_casse);
    EXPECT_GT(turret->kick_pitch(), 2.0);
    EXPECT_EQ(game::util::current_animation(turret, "AnimationPlayer"), "dead");
}

TEST(BossRoads, TheFactory6BossIsBeatenThroughItsPipesAndSkull) {
    ReplayRoad road("World/Test/Bosses/Lapiwifi", "game/Road/boss_lapiwifi.replay", 31);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto* boss = dynamic_cast<game::Lapiwifi_Boss*>(tree.current_scene()->get_node_or_null("Lapiwifi_Boss"));
    ASSERT_NE(boss, nullptr);
    auto* pump = tree.current_scene()->get_node_as<AnimatedSprite>("Pompes/Pompe0");
    ASSERT_NE(pump, nullptr);
    // Checked before the fight, so that the stopped pump at the end proves a change and not a pump
    // that never ran.
    EXPECT_TRUE(pump->is_playing());
    // No tick follows the one that brings coupfinal to 8, so the "fin" animation, the broken belly
    // and the stopped pump must all be in place on that same tick.
    for (int f = 0; f < 4000 && boss->coupfinal < 8; ++f) tree.tick();
    EXPECT_EQ(boss->coupfinal, 8);
    // The count starts at 8 and loses one for each broken pipe, so nine pipes give 8 - 9 = -1, the
    // first value below zero.
    EXPECT_LT(boss->coup_restant, 0) << "nine pipes or more broke first";
    EXPECT_EQ(game::util::current_animation(boss, "AnimationPlayer"), "fin");
    EXPECT_EQ(game::util::current_animation(boss, "Ventre"), "casse5");
    EXPECT_FALSE(pump->is_playing()) << "the pumping stopped";
}

TEST(BossRoads, ThePigBossTalksTurnsHostileTransformsAndBursts) {
    ReplayRoad road("World/Test/Bosses/PorcPatron", "game/Road/boss_porc.replay", 37);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto* pig = dynamic_cast<game::PorcPatron*>(tree.current_scene()->get_node_or_null("PorcPatron"));
    ASSERT_NE(pig, nullptr);
    bool talked = false, hostile_walk = false;
    // Runs all 2600 ticks with no early exit, since the checks after it are about the state in
    // which the replay leaves the boss.
    for (int f = 0; f < 2600; ++f) {
        tree.tick();
        // The pause and the hostile walk are passing states that are over by the last tick, so
        // they are caught while they happen. The pause stands for the talk being open;
        // dialogue_ok, read afterwards, shows that it also ended.
        talked = talked || tree.is_paused();
        hostile_walk = hostile_walk || game::util::current_animation(pig, "AnimationPlayer") == "marche_attack";
    }
    EXPECT_TRUE(talked && pig->dialogue_ok) << "the talk ended";
    EXPECT_TRUE(pig->mechant_actif && hostile_walk) << "the wheel cut the pollution";
    EXPECT_TRUE(pig->transhumanisme && pig->suce_cerveau_on);
    EXPECT_EQ(game::util::current_animation(pig, "AnimationPlayer"), "eclate");
    EXPECT_EQ(tree.current_scene()->get_node_or_null("Beton1"), nullptr) << "the first walls burst";
    EXPECT_EQ(tree.current_scene()->get_node_or_null("Beton2"), nullptr);
}

TEST(BossRoads, RoboporkIsWokenDrivenIntoTheFoundryAndElectrified) {
    ReplayRoad road("World/Test/Bosses/Robopork", "game/Road/boss_robopork.replay", 41);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto* r = dynamic_cast<game::Robopork*>(tree.current_scene()->get_node_or_null("Robopork"));
    ASSERT_NE(r, nullptr);
    // A NodeRef and not a plain pointer, because the brain leaves the tree during the run; the
    // handle then tests false, where a pointer would dangle.
    const NodeRef brain(tree.current_scene()->get_node_or_null("Cerveau"));
    ASSERT_TRUE(brain);
    bool woken_by_brain = false;
    for (int f = 0; f < 3000; ++f) {
        tree.tick();
        // Tells the two ways of waking apart. The wake-up by steps needs activation_step to reach
        // 2, so a robot that is active below 2 once the brain is gone was woken by the brain's
        // contact. It has to be sampled during the run, as the final state no longer shows the
        // order of events.
        woken_by_brain = woken_by_brain || (!brain && r->activation && r->activation_step < 2);
    }
    EXPECT_TRUE(woken_by_brain) << "the brain reached it and woke it";
    EXPECT_EQ(r->activation_step, 1) << "the hero's step from the wake-up zone";
    EXPECT_TRUE(r->chasse_player);
    EXPECT_TRUE(tree.current_scene()->get_node("Petrole")->get("en_feu").as_bool()) << "its flames lit the oil";
    EXPECT_TRUE(r->dans_la_fonderie) << "it walked into the burning oil";
    EXPECT_TRUE(r->fin) << "the water electrified it";
    EXPECT_EQ(game::util::current_animation(r, "AnimationPlayer"), "electrize2");
    int drones = 0;
    // The drone is looked for among the children of the tree's root, not of the current scene, and
    // recognised by the scene it was made from. Asking for exactly one catches a missing drone as
    // well as a second launch.
    for (Node* n : tree.root()->get_children())
        if (n->scene_file_path() == game::names::kBrainDrone) ++drones;
    EXPECT_EQ(drones, 1) << "the brain flew off in the war drone, once";
}

}  // namespace
}  // namespace mir::test
