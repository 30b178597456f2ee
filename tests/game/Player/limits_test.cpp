// Limits the long replay used to be the only check of: the fall speed cap, and a second weedkiller
// spray taken while the hero is invincible after a respawn.
#include <gtest/gtest.h>

#include "engine/scene/timer.h"
#include "hero_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player;

namespace {

using Limits = HeroTest;

}  // namespace

// A long fall gains speed until the cap, then keeps it: never a frame faster.
TEST_F(Limits, FallSpeedStopsAtTheCap) {
    level("", {0, -3000}, 1);
    P->jump_left = 0;
    const double cap = P->max_fall_speed;
    ASSERT_GT(cap, 0);
    int capped_frames = 0;
    double last_y = P->get_position().y;
    for (int i = 0; i < 60 && !P->mort; ++i) {
        step();
        const double y = P->get_position().y;
        EXPECT_LE(P->velocity.y, cap + 1e-9) << "frame " << i;
        EXPECT_LE(y - last_y, cap / 60 + 1e-6) << "frame " << i;
        if (P->velocity.y >= cap - 1e-9) ++capped_frames;
        last_y = y;
    }
    EXPECT_GE(capped_frames, 20) << "the fall reached the cap and stayed there";
}

// Sick from a first spray, the hero dies and respawns; a second spray during the invincibility
// that follows does not kill him until the invincibility ends.
TEST_F(Limits, SecondSprayDuringInvincibilityWaitsForItsEnd) {
    level(inst("Objects/Zone_Retour/Zone_Retour", "A", {300, -24}), {0, -11.1});
    tree->current_scene()->get_node("A")->add_to_group("zone_retour");
    P->roundup();
    ASSERT_GE(step_until([&] { return !P->mort; }, 300), 0);
    ASSERT_EQ(P->roundup_count, 1);
    P->Ecrasement();
    ASSERT_GE(step_until([&] { return !P->mort; }, 300), 0);
    Timer* invincible = P->timer(Player::T_TimerInvincible);
    ASSERT_FALSE(invincible->is_stopped());
    const int lives = int(global->vie);

    step(10);
    P->roundup();
    EXPECT_EQ(P->roundup_count, 2);
    while (!invincible->is_stopped()) {
        step();
        if (!invincible->is_stopped()) {
            ASSERT_NE(P->apparence, Player::Roundup) << "killed while invincible";
        }
    }
    step();
    EXPECT_EQ(P->apparence, Player::Roundup) << "the frame after the invincibility";
    EXPECT_EQ(P->state, Player::Mort);
    ASSERT_GE(step_until([&] { return int(global->vie) < lives; }, 300), 0) << "the death costs a life";
}
