// The level hazards: petrol pools and their delays, the flammable pool, the drip, the level smoke
// cut by the handwheels and by an unlocked next world, and the map smoke before a locked world.
#include <gtest/gtest.h>

#include "engine/os/random.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/World/decors/elements/Eau_noire_anim.h"
#include "game/World/decors/elements/Fumee_Noire.h"
#include "game/World/decors/elements/Goutte-eau.h"
#include "game/World/decors/limbes/FantomeLimbe.h"
#include "game/common/names.h"
#include "garden_fixture.h"

namespace mir {
namespace {

using game::Eau_noire_anim;

// Adds a second moving body to the garden, for pools that react to any body and not just to the
// hero, and a way to read whether a collision shape is active.
class HazardTest : public test::GardenTest {
protected:
    // A second body the pools see: a stand-in that answers nothing.
    static std::string passer() {
        // The passer waits high above the floor, clear of the pools, until a test moves it. Having
        // no script, it offers none of the hero's contact methods.
        return R"({"type": "KinematicBody2D", "name": "Passant", "properties": {"position": [-300, -200],
          "collision_layer": 4, "collision_mask": 0}, "children": [{"type": "CollisionShape2D", "name": "S",
          "properties": {"shape": {"type": "rectangle", "extents": [4, 4]}}}]})";
    }
    // The path must name an existing shape, since the result of the lookup is used without a
    // check.
    bool shape_on(const std::string& path) { return !get<CollisionShapeBase>(path)->is_disabled(); }
};

TEST_F(HazardTest, APetrolTouchCountsAfterTheDelayAndLengthensThePoolsOfItsLine) {
    level(at(game::names::kPetrolPool, "A", {0, -4}) + "," + at(game::names::kPetrolPool, "B", {200, -4}) + "," +
          at(game::names::kPetrolPool, "C", {300, -50}));
    move_hero({0, -12}, 1);
    step(2);
    EXPECT_EQ(gardener()->petrols, 1);
    // The default delay is 0.02 s, as C still shows. The touched pool adds 0.03 for itself and
    // 0.03 as a member of its line, giving 0.08; B, at the same height, gets only the line's 0.03,
    // giving 0.05.
    EXPECT_NEAR(get<Eau_noire_anim>("A")->temps_de_contact, 0.08, 1e-9) << "its own step and its line's";
    EXPECT_NEAR(get<Eau_noire_anim>("B")->temps_de_contact, 0.05, 1e-9);
    EXPECT_NEAR(get<Eau_noire_anim>("C")->temps_de_contact, 0.02, 1e-9) << "another height";
}

TEST_F(HazardTest, AnyBodyLeavingOrTheToucherFreedCountsNothing) {
    level(at(game::names::kPetrolPool, "A", {0, -4}, R"(, "temps_de_contact": 0.5)") + "," + passer());
    auto* other = get<Node2D>("Passant");
    // The passer enters first and leaves while the hero's half-second delay is running, so its
    // exit falls between his touch and the moment it would count.
    other->set_global_position({5, -4});
    step(2);
    move_hero({0, -12}, 1);  // the timer runs
    other->set_global_position({-300, -200});
    run(0.6);
    EXPECT_EQ(gardener()->petrols, 0) << "the passer's leaving forgot the hero";
    EXPECT_NEAR(get<Eau_noire_anim>("A")->temps_de_contact, 0.5, 1e-9);
    // Freed before the timer fires.
    move_hero({-350, -12});
    move_hero({0, -12}, 1);
    // With the hero gone his counter cannot be read, so the unchanged delay is the sign that no
    // touch was counted.
    gardener()->queue_free();
    run(0.6);
    EXPECT_NEAR(get<Eau_noire_anim>("A")->temps_de_contact, 0.5, 1e-9);
}

TEST_F(HazardTest, FlammablePetrolSticksUntilAFlameLightsItThenBurnsWhatEnters) {
    level(at(game::names::kFlammablePetrol, "Pool", {0, -4}) + "," + passer());
    auto* pool = get<game::Eau_noire_anim_inflamable>("Pool");
    move_hero({0, -12});
    EXPECT_EQ(gardener()->petrols, 1) << "at once";
    move_hero({-350, -12});
    auto* flame = get<Node2D>("Passant");
    // The passer joins the group before it enters, because the pool judges a body as it comes in.
    flame->add_to_group("flamme");
    flame->set_global_position({0, -20});
    step(2);
    EXPECT_TRUE(pool->en_feu);
    // Once alight the pool is itself a member of `flamme`, so anything that looks for that group
    // finds it too.
    EXPECT_TRUE(pool->is_in_group("flamme"));
    EXPECT_FALSE(get<CanvasItem>("Pool/Surface")->is_visible());
    EXPECT_TRUE(get<CanvasItem>("Pool/Surface_feu")->is_visible());
    move_hero({0, -12});
    EXPECT_EQ(gardener()->burns, 1);
    EXPECT_EQ(gardener()->petrols, 1) << "a burning pool no longer sticks";
}

TEST_F(HazardTest, TheDripSticksOnEntryAndSparesTheHeroAsHeLeaves) {
    level(at(game::names::kPetrolDrip, "Goutte", {0, -40}));
    move_hero({0, -12});

    EXPECT_EQ(gardener()->petrols, 1);
    // Leaving calls only `petrocontact_stop`; the touch was counted on entry.
    move_hero({-350, -12});
    EXPECT_EQ(gardener()->petrol_stops, 1);
}

TEST_F(HazardTest, ThirtyThreeCutsTurnALevelSmokeOffForGood) {
    level(at(game::names::kLevelSmoke, "Fumee", {100, -40}));
    auto* smoke = get<game::Fumee_Noire>("Fumee");
    smoke->set_strength(1.0);
    // The 33 cuts bring the strength from 255/255 down to 24/255, an average of 7/255 each, and
    // only the last one sets `coupe`.
    for (int i = 0; i < 32; ++i) smoke->coupe_pollution();
    EXPECT_FALSE(smoke->coupe);
    smoke->coupe_pollution();
    EXPECT_TRUE(smoke->coupe);
    EXPECT_NEAR(smoke->strength(), 24.0 / 255.0, 1e-6);
    // The collision shapes are read a step after the cut, when their change has taken effect.
    step();
    EXPECT_FALSE(shape_on("Fumee/Zone_Pollution/CollisionShape2D"));
    EXPECT_FALSE(shape_on("Fumee/bloquage/CollisionShape2D"));
    smoke->ouvre_pollution();
    EXPECT_NEAR(smoke->strength(), 24.0 / 255.0, 1e-6) << "a cut smoke ignores the wheel";
    move_hero({100, -12});
    EXPECT_EQ(gardener()->faints, 0);
}

TEST_F(HazardTest, ALevelSmokeGoesOnEntryOnceTheNextWorldIsUnlocked) {
    struct Case {
        const char* root;
        bool preset_cut;
        bool cut;
    };
    // The unlock has to come before the levels load, since each smoke decides as it enters the
    // tree.
    global->unlock_world("usine4");
    // The root's name tells the smoke its world: Usine3 looks to usine4, which is open, while
    // Usine7 and Usine2 look to locked ones. The Usine2 row shows that a preset `coupe` is
    // overruled by a locked next world, and Jardin that a name without a number leaves the smoke
    // in place.
    for (Case c : {Case{"Usine3", false, true}, Case{"Usine7", false, false}, Case{"Usine2", true, false},
                   Case{"Usine3b", true, true}, Case{"Jardin", false, false}}) {
        SCOPED_TRACE(c.root);
        level(at(game::names::kLevelSmoke, "Fumee", {100, -40}, c.preset_cut ? R"(, "coupe": true)" : ""), c.root);
        EXPECT_EQ(get<game::Fumee_Noire>("Fumee")->coupe, c.cut);
    }
    // A smoke that stays faints the hero in its zone.
    level(at(game::names::kLevelSmoke, "Fumee", {100, -40}), "Usine7");
    move_hero({100, -12});
    EXPECT_EQ(gardener()->faints, 1);
}

TEST_F(HazardTest, AMapSmokeBlocksOnlyBeforeALockedWorld) {
    struct Case {
        const char* destination;
        bool blocked;
    };
    // A destination that is no known world, like `atlantide`, blocks the way just as a locked one
    // does.
    for (Case c : {Case{"usine1", false}, Case{"usine5", true}, Case{"atlantide", true}}) {
        SCOPED_TRACE(c.destination);
        level(at(game::names::kMapSmoke, "Fumee", {100, -20},
                 std::string(R"(, "destination": ")") + c.destination + "\""));
        step();
        EXPECT_EQ(get<game::Fumee_Noire_carte>("Fumee")->bloquee, c.blocked);
        EXPECT_EQ(shape_on("Fumee/Bloc/CollisionShape2D"), c.blocked);
        move_hero({100, -12});
        // Each case loads a new level with a new hero, so his faints start again from zero.
        EXPECT_EQ(gardener()->faints, c.blocked ? 1 : 0);
    }
}

TEST_F(HazardTest, AWaterDropHangsFallsSplashesAndPutsOutTheHeroThenStartsAgain) {
    seed_shared_rng(11);  // the drops' waits drawn the same on every run
    level(at(game::names::kWaterDrop, "Goutte", {0, -80}) + "," + at(game::names::kWaterDrop, "Goutte2", {100, -80}));
    auto* drop = get<game::Goutte_eau>("Goutte");
    // The limit of 200 frames is about 3.3 s, a little more than the longest wait.
    EXPECT_GE(step_until([&] { return drop->goutte_prete; }, 200), 0) << "released within 3 s";
    EXPECT_GE(step_until([&] { return drop->landed; }, 300), 0);
    step();
    EXPECT_FALSE(made_from(game::names::kWaterSplash).empty()) << "a splash on the ground";
    // The drop starts at y -80, so being above -70 and no longer landed means it has been put back
    // and not merely begun to fall from somewhere lower.
    EXPECT_GE(step_until([&] { return !drop->landed && drop->get_position().y < -70; }, 120), 0) << "back at its start";
    move_hero({100, -12});
    auto* drop2 = get<game::Goutte_eau>("Goutte2");
    // The second drop has been running its own cycle all along, so ten seconds are allowed for it
    // to finish a round and fall on the hero.
    EXPECT_GE(step_until([&] { return gardener()->douses > 0; }, 600), 0);
    EXPECT_TRUE(drop2->landed) << "landed on the hero";
}

TEST_F(HazardTest, TheLimboGhostWaitsForTheHeroThenGlidesLeftStopsAndTurnsRight) {
    level(at(game::names::kLimboGhost, "Fantome", {0, -12}));
    auto* ghost = get<game::FantomeLimbe>("Fantome");
    step(30);
    EXPECT_FALSE(ghost->en_mouvement);
    move_hero({-60, -12}, 1);
    ASSERT_TRUE(ghost->en_mouvement);
    const double start = ghost->get_global_position().x;
    // With the single tick of the hero's arrival this makes 1,000 frames of movement, the point
    // where the glide left has died down and the turn begins.
    step(999);
    EXPECT_NEAR(ghost->speed, 0.0, 0.11) << "still at frame 1,000";
    EXPECT_LT(ghost->get_global_position().x, start - 400) << "it went left first";
    step(2200);
    // The two bounds together show that the speed passes its top by a small step at most and then
    // holds.
    EXPECT_GT(ghost->speed, game::FantomeLimbe::kTopSpeed);
    EXPECT_LT(ghost->speed, game::FantomeLimbe::kTopSpeed + 0.11) << "and keeps that speed";
}

TEST_F(HazardTest, TheLimboMonstersGatherSpeedAndSlowDownNearTheHero) {
    struct Case {
        double speed;
        bool hero;
        double next;
    };
    // Alone, the monsters gain 0.2 a frame until they are past 220. Near the hero they lose 1 at
    // 200 and 250 but 0.7 at 180 and 199; 199.5 falls between the two ranges and 179 below them,
    // so neither changes.
    const Case cases[] = {{100, false, 100.2},  {220.1, false, 220.1}, {250, true, 249},   {200, true, 199},
                          {199.5, true, 199.5}, {199, true, 198.3},    {180, true, 179.3}, {179, true, 179}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_NEAR(game::Monstres_limbes::next_speed(c.speed, c.hero), c.next, 1e-9);
    }
    level(at(game::names::kLimboMonsters, "Monstres", {-200, -12}));
    auto* m = get<game::Monstres_limbes>("Monstres");
    // At 0.2 a frame, ten seconds add 120. The last frames of the 610 are a margin, and the next
    // 60 show that the gain has ended.
    step(610);
    EXPECT_GT(m->speed, 220.0) << "just over 220 after about ten seconds";
    step(60);
    EXPECT_LT(m->speed, 220.3) << "and no more";
    EXPECT_GT(m->get_global_position().x, 0) << "moving right";
}

}  // namespace
}  // namespace mir
