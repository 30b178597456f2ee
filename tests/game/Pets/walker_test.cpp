// The Lapiwifi walkers: the follow thresholds, turns, the edge step, the stomp, the forms' table
// and water.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/scene/timer.h"
#include "game/Mob/Lapiwifi/PetWalker.h"
#include "game/common/names.h"
#include "pet_fixture.h"

namespace mir {
namespace {

using game::PetWalker;

class PetWalkerTest : public test::PetTest {
protected:
    // A friendly pet standing on the floor at x -200, the hero set as followed at `d` from it.
    PetWalker* following_at(Vector2 d, int facing = 1) {
        auto* p = one<PetWalker>("Mob/Lapiwifi_Gentil_V2", {-200, -7});
        step(2);  // on the floor, rays up to date
        // Mirroring the node turns the pet to the left; facing() reads -1 after a turn in the same
        // sense.
        if (facing < 0) p->set_scale({-1, 1});
        p->bougeable = false;  // it takes this frame's step from where it stands
        pet_hero()->set_global_position(p->get_global_position() + d);
        p->player_reference = NodeRef(pet_hero());
        // A single step, so the callers see the pet's first decision about the hero and not the
        // result of several.
        step();
        return p;
    }
};

TEST_F(PetWalkerTest, FollowThresholds) {
    struct Row {
        double h;
        bool followed, beside;
    };
    // Both limits from each side: 300 is already too far to follow, while 32 still counts as
    // beside him and 33 doesn't.
    for (const Row& r : {Row{299, true, false}, Row{300, false, false}, Row{32, true, true}, Row{33, true, false}}) {
        SCOPED_TRACE(r.h);
        PetWalker* p = following_at({r.h, 0});
        EXPECT_EQ(p->following(), r.followed);
        // Beside the hero means all three at once: the "rotation" animation, not free to move, and
        // no horizontal speed. Any one alone could come from something else.
        EXPECT_EQ(p->animation() == "rotation" && !p->bougeable && p->velocity.x == 0, r.beside);
        if (r.followed && !r.beside) {
            EXPECT_EQ(p->direction, 1);
            EXPECT_TRUE(p->bougeable);
            EXPECT_EQ(p->animation(), "Walk");
        }
    }
}

TEST_F(PetWalkerTest, ASpeedWithinOnePixelStartsNoTurn) {
    struct Row {
        Vector2 d;
        int facing;
        // A turn needs both a speed above the limit and the wrong facing: the last row is as fast
        // as the third but already faces the hero, so it doesn't turn.
        bool turns;
    };
    // u.x * 40 is 0.8 px/s for (40, -2000) and about 3.2 px/s for (40, -500).
    const Row rows[] = {{{40, -2000}, -1, false}, {{-40, -2000}, 1, false}, {{40, -500}, -1, true},
                        {{-40, -500}, 1, true},   {{40, -500}, 1, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.d.x << "," << r.d.y << " facing " << r.facing);
        PetWalker* p = following_at(r.d, r.facing);
        EXPECT_EQ(p->demi_tour_en_cours, r.turns);
    }
}

TEST_F(PetWalkerTest, AWallTurnsTheWandererAbout) {
    // The wall stands at x 380, 20 px ahead of the pet, and no hero is followed.
    auto* p = one<PetWalker>("Mob/Lapiwifi_Gentil_V2", {360, -7});
    ASSERT_GE(step_until([&] { return p->demi_tour_en_cours; }, 60), 0);
    // The pet stands still while it turns; it walks again only when the turn is over.
    EXPECT_EQ(p->velocity.x, 0);
    ASSERT_GE(step_until([&] { return !p->demi_tour_en_cours; }, 60), 0);
    EXPECT_EQ(p->facing(), -1);
    EXPECT_EQ(p->direction, -1);
    // Taken once the turn has ended, so that the distance below holds walking only.
    const double x = p->get_position().x;
    step(30);
    // 30 frames are half a second, and 40 px/s over that time make 20 px to the left.
    EXPECT_NEAR(p->get_position().x, x - 20, 1.5);  // 40 px/s
}

TEST_F(PetWalkerTest, AtAnEdgeItTurnsAndStepsBackOverTheFloor) {
    // The right floor ray (5 px ahead) is over the gap that starts at x 100.
    auto* p = one<PetWalker>("Mob/Lapiwifi_Gentil_V2", {97, -7});
    step(2);
    // The ray reaches 97 + 5 = 102, past the floor's end at 100, so the turn begins although the
    // pet still has ground under it.
    EXPECT_TRUE(p->demi_tour_en_cours);
    EXPECT_FALSE(p->bougeable);
    const double x = p->get_position().x;
    ASSERT_GE(step_until([&] { return !p->demi_tour_en_cours; }, 60), 0);
    EXPECT_EQ(p->facing(), -1);
    // The step back is 5 px from where the turn began, not from the starting x of 97.
    EXPECT_NEAR(p->get_position().x, x - 5, 0.01);
    EXPECT_NEAR(p->get_position().y, -7, 1);  // it never fell
}

TEST_F(PetWalkerTest, AStompFlattensAtSixPixelsNotFive) {
    for (double fall : {5.0, 6.0}) {
        SCOPED_TRACE(fall);
        auto* p = one<PetWalker>("Mob/Lapiwifi_Gentil_V2", {-200, -7});
        step();
        auto* hero = pet_hero();
        hero->set_global_position({-200, -30});
        p->_on_Tete_body_entered(hero);
        // The handler saw the hero at y -30. He is now 5 or 6 px lower, at -25 or -24, and that
        // difference decides whether the entry was a stomp.
        hero->set_global_position({-200, -30 + fall});
        step(2);  // the frame after the entry (the entry here comes between two frames)
        EXPECT_EQ(p->is_is_flat, fall >= 6);
        // The 5 px case ends here, having no flat state to follow.
        if (fall < 6) continue;
        EXPECT_EQ(p->animation(), "Flat");
        // Flat, then lying flat until TimerFlat, then it grows back and wanders again.
        step(20);
        EXPECT_EQ(p->animation(), "IdleFlat");
        // Taken while lying flat and compared at "Grow": the pet must not creep in between.
        const Vector2 where = p->get_position();
        ASSERT_GE(step_until([&] { return p->animation() == "Grow"; }, 400), 0);
        EXPECT_EQ(p->get_position(), where);
        ASSERT_GE(step_until([&] { return !p->is_is_flat; }, 60), 0);
        EXPECT_FALSE(p->following());
    }
}

TEST_F(PetWalkerTest, TheFormsTable) {
    struct Row {
        const char* scene;
        double walk, lie_flat, spark;  // shares of the behaviour draws, not following
        int shocks_of_two;             // electrocutions of two bodies entering at once
        bool water;
    };
    // The shares are counts of draws out of 15, 10 and 11. In the second row 6 of 10 walk and 1 of
    // 10 sparks, and the remaining 3 do neither.
    const Row rows[] = {
        {"Mob/Lapiwifi_Gentil_V2", 10.0 / 15, 0, 0, 2, true},
        {"Mob/Lapiwifi_Patrouille_V2", 6.0 / 10, 0, 1.0 / 10, 1, false},
        {game::names::kFaultyPet, 6.0 / 11, 1.0 / 11, 1.0 / 11, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        // The IdleTimer is stopped, so the only draws are the ones the loop makes by hand.
        auto* p = one<PetWalker>(r.scene, {-200, -7});
        p->rng().set_seed(11);
        std::map<std::string, int> seen;
        int walks = 0;
        const int n = 6000;
        for (int i = 0; i < n; ++i) {
            p->_on_IdleTimer_timeout();
            walks += p->bougeable;
            ++seen[p->animation()];
            p->demi_tour_en_cours = false;  // draw 6 starts a turn; the draws are the test's
        }
        // For the first row 10 / 15 of 6000 is 4000 walks; the margin of 0.02 allows 120 either
        // way.
        EXPECT_NEAR(walks / double(n), r.walk, 0.02);
        // Looking up an animation that was never seen gives 0 in a std::map, which is right for
        // the forms that never lie flat or spark.
        EXPECT_NEAR(seen["IdleFlat"] / double(n), r.lie_flat, 0.015);
        EXPECT_NEAR(seen["Electrise"] / double(n), r.spark, 0.015);

        p->_on_ZoneElec_body_entered(pet_hero());
        // The same hero enters twice with no step between, standing for two bodies. The first form
        // shocks both times; the others only on the first entry.
        p->_on_ZoneElec_body_entered(pet_hero());
        EXPECT_EQ(pet_hero()->electrocutions, r.shocks_of_two);
        // The form that reacts to water has both methods. On the other two they don't exist at
        // all, rather than existing and doing nothing.
        EXPECT_EQ(p->has_method("bug"), r.water);
        EXPECT_EQ(p->has_method("acide"), r.water);
    }
}

TEST_F(PetWalkerTest, OnlyTheSparkSwitchesTheWideShockOnAndADrawSwitchesItOff) {
    auto* p = one<PetWalker>("Mob/Lapiwifi_Patrouille_V2", {-200, -7});
    auto* wide = get<CollisionShapeBase>("Pet/ZoneElec/CollisionShape2D2");
    ASSERT_NE(wide, nullptr);
    // Off from the start: a pet that hasn't sparked shocks only within its other shape.
    EXPECT_TRUE(wide->is_disabled());
    p->rng().set_seed(3);
    // Draws until the spark comes up, however many that takes; the seed makes the number the same
    // in every run.
    while (p->animation() != "Electrise") {
        p->_on_IdleTimer_timeout();
        // Clears a turn that a draw may have started, so it can't get in the way of the next draw.
        p->demi_tour_en_cours = false;
        step();
    }
    step(2);
    EXPECT_FALSE(wide->is_disabled());
    while (p->animation() == "Electrise") p->_on_IdleTimer_timeout();
    // The shape is checked after a frame, not straight after the draw that ended the spark.
    step();
    EXPECT_TRUE(wide->is_disabled());
}

TEST_F(PetWalkerTest, TwoHitsInAFrameMakeOneFaultyPet) {
    for (const char* scene : {"Mob/Lapiwifi_Gentil_V2", "Mob/Lapiwifi_gentil_dial_V2"}) {
        SCOPED_TRACE(scene);
        auto* p = one<PetWalker>(scene, {-150, -7});
        // Mirrored so that a facing carried over to the faulty pet would show as a scale of -1.
        p->set_scale({-1, 1});
        p->bug();
        // One hit by each verb, the second by name, both before the frame ends.
        p->call("acide");
        step();
        EXPECT_EQ(get("Pet"), nullptr);
        auto faulty = made_from(game::names::kFaultyPet);
        ASSERT_EQ(faulty.size(), 1u);
        EXPECT_EQ(faulty[0]->get_position(), Vector2(-150, -7));
        EXPECT_EQ(faulty[0]->get_scale().x, 1);  // it starts from its own scene's facing
        faulty[0]->call("bug");                  // the faulty pet ignores water
        step();
        EXPECT_EQ(made_from(game::names::kFaultyPet).size(), 1u);
    }
}

TEST_F(PetWalkerTest, TheFaultyPetGivesUpFollowingAtAnEdge) {
    for (const char* scene : {"Mob/Lapiwifi_Gentil_V2", game::names::kFaultyPet}) {
        SCOPED_TRACE(scene);
        auto* p = one<PetWalker>(scene, {97, -7});
        p->player_reference = NodeRef(pet_hero());
        // Both pets start 3 px from the edge with the same hero, so any difference in the outcome
        // comes from their form.
        pet_hero()->set_global_position({60, -12});  // behind it, 37 px away: it would turn to follow
        step(2);
        // The loop variable is a plain C string, so the comparison goes through std::string to
        // compare the text and not the pointers.
        const bool faulty = scene == std::string(game::names::kFaultyPet);
        EXPECT_EQ(p->following(), !faulty);
    }
}

TEST_F(PetWalkerTest, APetWithoutItsPartsSaysSoOnceAndGetsBy) {
    for (const char* script : {"Mob/Lapiwifi_Gentil_V2", "Mob/Lapiwifi", "Mob/Lapiwifi_gentil", "Mob/Bloblo"}) {
        SCOPED_TRACE(script);
        LogCapture log;
        // Only the script, a name and a position: the node has no timers, rays or animations
        // beneath it.
        level(R"({"type": ")" + std::string(script) + R"(", "name": "Nu", "properties": {"position": [-200, -7]}})");
        auto* pet = get("Nu");
        ASSERT_NE(pet, nullptr);
        // Counted before the handlers are called, so the one message comes from the loading
        // itself.
        EXPECT_EQ(log.count("Nu: no "), 1u);
        // With no timers in place nothing would call these handlers, so the test does, to show
        // that they cope with the missing parts.
        for (const char* m : {"_on_IdleTimer_timeout", "_on_TimerFlat_timeout"}) pet->call(m);
        pet->call("_on_Tete_body_entered", {Value(pet_hero())});
        step(60);
        // The same node must still be there after 60 frames, neither freed nor replaced.
        EXPECT_EQ(get("Nu"), pet);
    }
}

TEST_F(PetWalkerTest, AGoneHeroIsNoHero) {
    auto* p = one<PetWalker>("Mob/Lapiwifi_Gentil_V2", {-200, -7});
    p->player_reference = NodeRef(pet_hero());
    // The pet keeps its reference to a hero who is then freed, and must take it for having none.
    pet_hero()->queue_free();
    step(2);
    EXPECT_FALSE(p->following());
    // Back to wandering at the full 40 px/s, to the right as it was loaded.
    EXPECT_NEAR(p->velocity.x, 40, 1e-9);
}

}  // namespace
}  // namespace mir
