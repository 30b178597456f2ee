// The tyre, the petrol men and the acid clouds: the tyre's states (the ball for good), the guard's
// two probes, the landing kick in every state, the ball's speed, a long guard that does not make a
// sky-high ball, the petrol man who follows for good and is flattened, and the cloud's reach.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animation_tree.h"
#include "engine/scene/timer.h"
#include "game/Mob/NuageAcide.h"
#include "game/Mob/Petroboy.h"
#include "game/Mob/Pneu.h"
#include "game/support/tool_stand_ins.h"
#include "machine_fixture.h"

namespace mir {
namespace {

using game::Pneu;

// Each test builds its own road and calls the zone handlers by hand, so a state change comes from
// the call under test and not from a chance overlap.
class TyreTest : public test::MachineTest {
protected:
    // The text in extra is pasted straight after the tyre's node, so it must bring its own leading
    // comma. The fixed seed makes the tyre's draws repeat from run to run. Each call loads the
    // road again, so pointers into the former one must be fetched anew.
    Pneu* tyre(Vector2 at_ = {0, -7.5}, const std::string& extra = "") {
        road(at("Mob/Pneu", "P", at_) + extra, true);
        auto* p = get<Pneu>("P");
        p->rng().set_seed(5);
        return p;
    }
};

TEST_F(TyreTest, TheStatesAndTheBallForGood) {
    enum Event { Enter, Leave, Head, Push };
    struct Row {
        int64_t from;
        Event event;
        int64_t to;
    };
    // A ball ignores all three zone events; in this table only a push takes it out of BALLE, back
    // to PNEU. Leaving the chase zone gives GARDE even from PNEU.
    const Row rows[] = {
        {Pneu::PNEU, Enter, Pneu::CHASSE},   {Pneu::GARDE, Enter, Pneu::CHASSE}, {Pneu::CHASSE, Leave, Pneu::GARDE},
        {Pneu::PNEU, Leave, Pneu::GARDE},    {Pneu::GARDE, Head, Pneu::BALLE},   {Pneu::CHASSE, Head, Pneu::BALLE},
        {Pneu::BALLE, Enter, Pneu::BALLE},   {Pneu::BALLE, Leave, Pneu::BALLE},  {Pneu::BALLE, Head, Pneu::BALLE},
        {Pneu::BALLE, Push, Pneu::PNEU},     {Pneu::GARDE, Push, Pneu::PNEU},
    };
    Pneu* p = tyre();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << " " << r.event);
        // The state is forced before each row, so no row depends on where the one before it ended.
        p->state = r.from;
        switch (r.event) {
            case Enter: p->_on_ZoneChasse_body_entered(road_hero()); break;
            case Leave: p->_on_ZoneChasse_body_exited(road_hero()); break;
            case Head: p->_on_ZoneTete_body_entered(road_hero()); break;
            case Push: p->pousser({1, 0}); break;
        }
        EXPECT_EQ(p->state, r.to);
    }
}

TEST_F(TyreTest, AGuardPatrolsTwoPixelsAFrameAndDoesNotFall) {
    // Starting high above the road makes any gravity during the guard show up as a change of y.
    Pneu* p = tyre({0, -100});  // placed in the air
    p->state = Pneu::GARDE;
    const Vector2 start = p->get_position();
    step(30);
    // 30 frames at 2 px each give 60 px to the right, while y must match exactly.
    EXPECT_NEAR(p->get_position().x - start.x, 60, 0.5);
    EXPECT_EQ(p->get_position().y, start.y);
}

TEST_F(TyreTest, WhatFallsOnItIsThrownUpInEveryState) {
    Pneu* p = tyre({0, -7.5}, R"(, {"type": "Test/Baril", "name": "Baril", "groups": ["baril"]})");
    test::RoadHero* hero = road_hero();
    int jumps = 0;
    for (int64_t s : {Pneu::PNEU, Pneu::GARDE, Pneu::CHASSE, Pneu::BALLE}) {
        SCOPED_TRACE(s);
        p->state = s;
        // Clearing the speed proves that the -490 read below comes from this landing and not from
        // the previous state's bounce. The hero gets a fresh downward speed too, y being positive
        // downward.
        p->velocity = {0, 0};
        hero->velocity = {0, 150};
        p->_on_Balle_body_entered(hero);
        // The expected count grows by one per state, so a landing that throws him twice, or not at
        // all, fails here.
        EXPECT_EQ(hero->jumps, ++jumps);
        EXPECT_DOUBLE_EQ(p->velocity.y, -490);
        EXPECT_TRUE(p->impact);
    }
    p->velocity = {};
    auto* barrel = get<test::StandInBarrel>("Baril");
    barrel->velocity = {0, 200};
    p->_on_Balle_body_entered(barrel);
    EXPECT_EQ(hero->jumps, jumps) << "a barrel is thrown nothing";
    EXPECT_DOUBLE_EQ(p->velocity.y, -490) << "but the tyre springs up";
}

TEST_F(TyreTest, TheBallRollsFromTwoToTenInEightSeconds) {
    Pneu* p = tyre();
    step(5);
    p->_on_ZoneTete_body_entered(road_hero());
    ASSERT_EQ(p->state, Pneu::BALLE);
    // From 2 to 10 in 8 seconds is a gain of 1 per second: 2 + 4 = 6 here, then 2 + 8 = 10 after
    // the next run.
    run(4);
    EXPECT_NEAR(p->current_ball_speed, 6, 0.1);
    run(4);
    EXPECT_NEAR(p->current_ball_speed, 10, 0.1);
    // Two seconds more would reach 12 if the speed were not capped at 10.
    run(2);
    EXPECT_LE(p->current_ball_speed, 10.02);
    EXPECT_GT(p->get_position().x, 20);
}

TEST_F(TyreTest, ALongGuardMakesABallNoBouncierThanAFreshOne) {
    // Measures one bounce on a newly loaded tyre with the same seed, so that the ten seconds of
    // guard are the only difference between the two results.
    auto highest = [&](bool guard_first) {
        Pneu* p = tyre();
        step(10);
        if (guard_first) {
            p->state = Pneu::GARDE;
            p->idloupa = true;
            run(10);
        }
        p->_on_ZoneTete_body_entered(road_hero());
        // Up is negative y, so the highest point is the smallest y seen, here over 180 frames or 3
        // seconds.
        double top = p->get_position().y;
        for (int i = 0; i < 180; ++i) {
            step();
            top = std::min(top, p->get_position().y);
        }
        return top;
    };
    const double fresh = highest(false);
    EXPECT_NEAR(highest(true), fresh, 1.0);
}

TEST_F(TyreTest, APetrolManFollowsForGoodAndIsFlattened) {
    struct Row {
        const char* scene;
        const char* flat_state;
        const char* getting_up;
    };
    // Both scenes share the PetrolMan class but not their state names. The second one uses
    // "rotation" for lying flat and for getting up, so there only is_flat tells the two apart.
    for (const Row& r : {Row{"Mob/Petroboy", "Flat", "Grow"}, Row{"Mob/Petroboy2", "rotation", "rotation"}}) {
        SCOPED_TRACE(r.scene);
        road(at(r.scene, "B", {0, -7.5}), true, {300, -8});
        auto* b = get<game::PetrolMan>("B");
        // Stopped so that its timeout cannot change what he does during the measured frames.
        b->get_node_as<Timer>("IdleTimer")->stop();
        test::RoadHero* hero = road_hero();
        b->_on_ZoneColle_body_entered(hero);
        // He is moved only after the touch: from here on the petrol man has to follow without any
        // zone reporting the hero.
        hero->set_global_position({-1500, -8});  // far away, out of every zone
        step(30);
        EXPECT_LT(b->get_position().x, -2) << "toward him";
        // 30 frames at 10 px/s are 5 px; the bound leaves 0.2 px of slack.
        EXPECT_GT(b->get_position().x, -5.2) << "at 10 px/s at most";

        hero->velocity = {0, 100};
        b->_on_Tete_body_entered(hero);
        EXPECT_TRUE(b->is_flat);
        EXPECT_EQ(b->machine_state(), r.flat_state);
        const double x = b->get_position().x;
        run(2);
        EXPECT_EQ(b->get_position().x, x) << "flat, it does not move";
        // He is still down 2 seconds after the blow and must be up by 2.6.
        run(0.6);
        EXPECT_FALSE(b->is_flat);
        EXPECT_EQ(b->machine_state(), r.getting_up);
        EXPECT_EQ(b->get_position().x, x) << "nor while it gets up";
        run(1);
        EXPECT_NE(b->machine_state(), r.getting_up) << "the machine leaves it by itself";
        step(5);
        EXPECT_LT(b->get_position().x, x) << "and it follows the hero again";
    }
}

TEST_F(TyreTest, TheCloudTurnsAt350PxAndTowardTheHero) {
    // The hero stands far off to the left so that the first turn comes from the reach alone.
    road(at("Mob/NuageAcide", "N", {0, -100}), true, {-2500, -8});
    auto* n = get<game::NuageAcide>("N");
    const int frames = step_until([&] { return n->direction.x > 0; }, 1200);
    // At 22 px/s, 350 px take about 15.9 seconds, or 955 frames, which fits under the limit of
    // 1200.
    EXPECT_NEAR(frames, 350.0 / 22 * 60, 2);
    EXPECT_NEAR(n->get_position().x, -350, 1);
    step(60);
    EXPECT_GT(n->direction.x, 0) << "it goes back, without turning again at its reach";
    // One second back at 22 px/s brings it to about -328. A cloud that turned again while still
    // near its reach would stay beyond -340.
    EXPECT_GT(n->get_position().x, -340);

    // The hero is now to the left of the cloud, against its present course, so a turn toward him
    // shows as a change of sign. His leaving restores the rightward course.
    road_hero()->set_global_position({-1000, -100});
    n->_on_Detection_body_entered(road_hero());
    EXPECT_LT(n->direction.x, 0);
    n->_on_Detection_body_exited(road_hero());
    EXPECT_GT(n->direction.x, 0);
}

}  // namespace
}  // namespace mir
