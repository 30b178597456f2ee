// The older pets on their state machines, and Bloblo: reversal over an edge, the half-still
// wander, the electric zone ending the draws, stomps, the gentle pets' replacement and Bloblo's
// speeds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/timer.h"
#include "game/Mob/Bloblo.h"
#include "game/Mob/Lapiwifi/StateWalker.h"
#include "game/common/names.h"
#include "pet_fixture.h"

namespace mir {
namespace {

using game::Bloblo;
using game::StateWalker;

class StateWalkerTest : public test::PetTest {};

TEST_F(StateWalkerTest, OverAnEdgeItReversesEveryFrame) {
    // The floor ends at x 100, 3 px further on. The IdleTimer is stopped, so no timed draw changes
    // what the pet does here.
    auto* p = one<StateWalker>("Mob/Lapiwifi", {97, -7});
    p->rng().set_seed(1);  // its behaviour draws the same every run
    step(2);  // the floor rays are cast
    int64_t last = p->direction;
    for (int i = 0; i < 6; ++i) {
        step();
        // Comparing with the frame before leaves the first direction open: 1, -1, 1 passes as well
        // as -1, 1, -1.
        EXPECT_EQ(p->direction, -last) << i;
        last = p->direction;
    }
    EXPECT_EQ(p->state(), "rotation");
}

TEST_F(StateWalkerTest, TheWandererMovesInAboutHalfItsFrames) {
    auto* p = one<StateWalker>("Mob/Lapiwifi_patrouille", {-200, -7});
    p->rng().set_seed(5);
    step(2);
    int moved = 0;
    const int n = 600;
    for (int i = 0; i < n; ++i) {
        // Read again before each step, so that every comparison covers exactly one frame.
        const double x = p->get_position().x;
        step();
        moved += p->get_position().x != x;
    }
    // The margin of 0.06 is 36 frames of 600: between 264 and 336 moving frames pass.
    EXPECT_NEAR(moved / double(n), 0.5, 0.06);
}

TEST_F(StateWalkerTest, TheElectricZone) {
    struct Row {
        const char* scene;
        int shocks;
        const char* state;
        bool draws_after;
    };
    // Only the first pet shocks and changes state; the two gentle ones stay flat-idle with their
    // draws running.
    const Row rows[] = {{"Mob/Lapiwifi", 1, "Electrise", false},
                        {"Mob/Lapiwifi_gentil", 0, "IdleFlat", true},
                        {game::names::kOldTalkingPet, 0, "IdleFlat", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        // The IdleTimer is left alone here (quiet is false), because whether it still runs is what
        // the row checks.
        auto* p = one<StateWalker>(r.scene, {-200, -7}, false);
        // The handler is called directly, so it doesn't matter that the hero stands 150 px away at
        // x -350.
        p->_on_ZoneElec_body_entered(pet_hero());
        EXPECT_EQ(pet_hero()->electrocutions, r.shocks);
        EXPECT_EQ(p->state(), r.state);
        EXPECT_EQ(!get<Timer>("Pet/IdleTimer")->is_stopped(), r.draws_after);
        // The rest follows the shocked pet through its recovery, which the gentle ones never
        // enter.
        if (r.draws_after) continue;
        // "Grow" when TimerFlat runs out, which the state machine leaves by itself; no more draws.
        ASSERT_GE(step_until([&] { return p->state() == "Grow"; }, 400), 0);
        // This wait must come after the one for "Grow"; on its own it would be met at once by
        // "Electrise".
        ASSERT_GE(step_until([&] { return p->state() != "Grow"; }, 120), 0);
        EXPECT_TRUE(get<Timer>("Pet/IdleTimer")->is_stopped());
    }
}

TEST_F(StateWalkerTest, AFlatPetNeitherMovesNorBouncesUntilItHasGrown) {
    auto* p = one<StateWalker>("Mob/Lapiwifi", {-200, -7});
    step(2);
    auto* hero = pet_hero();
    hero->velocity = {0, -100};  // rising: no stomp
    p->_on_Tete_body_entered(hero);
    EXPECT_FALSE(p->is_flat);
    hero->velocity = {0, 100};
    p->_on_Tete_body_entered(hero);
    EXPECT_TRUE(p->is_flat);
    // The hero, followed, lies on its head falling while it is flat.
    p->player_reference = NodeRef(hero);
    // Placed 20 px above the pet with the downward velocity kept from the stomp, so a bounce would
    // be due if the pet weren't flat.
    hero->set_global_position(p->get_global_position() + Vector2{0, -20});
    const Vector2 where = p->get_position();
    ASSERT_GE(step_until([&] { return p->state() == "Grow"; }, 400), 0);
    EXPECT_FALSE(p->is_flat);
    // Exact equality: the pet may not shift at all between the stomp and "Grow", although it has a
    // hero to follow.
    EXPECT_EQ(p->get_position(), where);
    EXPECT_EQ(hero->force_jumps, 0);
    ASSERT_GE(step_until([&] { return p->state() != "Grow"; }, 120), 0);
    step();
    EXPECT_GE(hero->force_jumps, 1);
}

TEST_F(StateWalkerTest, AFlatGentlePetKeepsWalking) {
    auto* p = one<StateWalker>("Mob/Lapiwifi_gentil", {-200, -7});
    EXPECT_GE(p->speed, 7);
    EXPECT_LE(p->speed, 96);
    const double x0 = p->get_position().x;
    step(30);
    EXPECT_EQ(p->get_position().x, x0);  // still until a draw or the hero
    // Hero at x -350, pet at x -200: following him means walking left, which the last check relies
    // on.
    p->_on_ZoneColle_body_entered(pet_hero());  // the hero is to its left
    pet_hero()->velocity = {0, 50};
    p->_on_Tete_body_entered(pet_hero());
    EXPECT_TRUE(p->is_flat);
    EXPECT_EQ(p->state(), "Flat");
    step(30);
    // More than 1 px to the left after 30 frames, so a tiny shift doesn't pass for walking.
    EXPECT_LT(p->get_position().x, x0 - 1);
}

TEST_F(StateWalkerTest, TwoHitsOrTwoRenewalsInAFrameLeaveOne) {
    struct Row {
        const char* scene;
        const char* call;
        const char* made;
    };
    const Row rows[] = {{"Mob/Lapiwifi_gentil", "bug", game::names::kFaultyPet},
                        {game::names::kOldTalkingPet, "acide", game::names::kFaultyPet},
                        {game::names::kOldTalkingPet, "Content", game::names::kOldTalkingPet}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.scene << " " << r.call);
        auto* p = one<StateWalker>(r.scene, {-150, -7});
        p->call(r.call);
        // Both calls come before the step, so they fall within one frame and the second must not
        // make another pet.
        p->call(r.call);
        step();
        auto made = made_from(r.made);
        ASSERT_EQ(made.size(), 1u);
        // The old pointer is compared as an address only, never read, since the pet it pointed to
        // has been replaced.
        EXPECT_NE(made[0], p);
        EXPECT_EQ(made[0]->get_position(), Vector2(-150, -7));
        // Compared as a std::string, by content and not by pointer. The "Content" row is left out
        // because its new pet comes from the same scene as the old one, so that scene can't be
        // empty.
        if (r.made == std::string(game::names::kFaultyPet)) {
            EXPECT_TRUE(made_from(r.scene).empty());
        }
    }
    auto* edge = one<StateWalker>("Mob/Lapiwifi", {-150, -7});
    EXPECT_FALSE(edge->has_method("bug"));
}

class BlobloTest : public test::PetTest {
protected:
    // Bloblos at the given x on the floor, the hero far to the left.
    void blobs(std::initializer_list<double> xs) {
        std::string extra;
        int i = 0;
        for (double x : xs) {
            // The test reads i before raising it: the first Bloblo gets no comma before it, and
            // the names start at 1. Two positions give "Bloblo1", a comma, then "Bloblo2".
            if (i++) extra += ",\n";
            extra += at("Mob/Bloblo", "Bloblo" + std::to_string(i), {x, -6});
        }
        level(extra);
        step();
    }
    Bloblo* blob(int i = 1) { return get<Bloblo>("Bloblo" + std::to_string(i)); }
    void hero_to(double x) {
        // The hero is put in place rather than walked there; the step lets the Bloblos notice that
        // he came or went.
        pet_hero()->set_global_position({x, -12});
        step();
    }
};

TEST_F(BlobloTest, ItTakesAQuarterOfTheWalkAndAThirdOfTheJumpAndGivesThemBack) {
    blobs({-200});
    hero_to(-200);
    auto* hero = pet_hero();
    // 150 / 4 is 37.5, cut to the whole number 37. Giving back multiplies, 37 * 4 = 148, so 2 are
    // lost for good; the jump, a plain fraction, comes back in full.
    EXPECT_EQ(hero->speed, 37);
    EXPECT_NEAR(hero->jump_velocity, -426.67 / 3, 1e-9);
    EXPECT_EQ(blob()->speed, Bloblo::kSticky);
    hero_to(-350);
    EXPECT_EQ(hero->speed, 148);
    EXPECT_NEAR(hero->jump_velocity, -426.67, 1e-9);
    EXPECT_EQ(blob()->speed, Bloblo::kCalm);
    EXPECT_TRUE(blob()->followed());  // it follows him for good
}

TEST_F(BlobloTest, TwoOverlappingBloblosTakeTwiceAndGiveTwice) {
    blobs({-200, -190});
    // Halfway between the two, 5 px from each, so that both take hold of him.
    hero_to(-195);
    EXPECT_EQ(pet_hero()->speed, 9);  // 150 / 4 / 4 in whole numbers
    hero_to(-350);
    // Taken 150 to 37 to 9, given back 9 to 36 to 144. The order of the two Bloblos doesn't
    // matter, as both use the same factor.
    EXPECT_EQ(pet_hero()->speed, 144);
    EXPECT_NEAR(pet_hero()->jump_velocity, -426.67, 1e-9);
}

TEST_F(BlobloTest, AHeroLeavingOutOfPlayerOrABlobloGoneGivesBack) {
    blobs({-200});
    hero_to(-200);
    // Respawning from inside: out of "player" while untouchable, then far away.
    pet_hero()->remove_from_group("player");
    hero_to(-350);
    EXPECT_EQ(pet_hero()->speed, 148);
    EXPECT_NEAR(pet_hero()->jump_velocity, -426.67, 1e-9);
    EXPECT_EQ(blob()->slowed(), 0u);

    pet_hero()->add_to_group("player");
    hero_to(-200);
    // 148 / 4 is exactly 37, so this second round loses nothing more.
    EXPECT_EQ(pet_hero()->speed, 37);
    // Freed with the hero still on it: he never walks off, and still gets his speed back.
    blob()->queue_free();
    step();
    EXPECT_EQ(pet_hero()->speed, 148);
}

TEST_F(BlobloTest, AStompFlattensItAndBouncesTheHero) {
    blobs({-200});
    auto* hero = pet_hero();
    hero->velocity = {0, 120};
    blob()->_on_Tete_body_entered(hero);
    EXPECT_TRUE(blob()->is_flat);
    EXPECT_EQ(hero->force_jumps, 1);
    blob()->_on_Tete_body_entered(hero);  // already flat: a bounce, no second flattening
    EXPECT_EQ(hero->force_jumps, 2);
    ASSERT_GE(step_until([&] { return !blob()->is_flat; }, 400), 0);
    EXPECT_EQ(blob()->state(), "Grow");
}

}  // namespace
}  // namespace mir
