// The hero's movement, driven by injected input over frames.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/timer.h"
#include "hero_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player;

namespace {

using Movement = HeroTest;

}  // namespace

TEST_F(Movement, StandsOnTheFloorAndDerivesJumpValues) {
    level();
    EXPECT_TRUE(P->is_on_floor());
    EXPECT_EQ(P->state, Player::Idle);
    // The values fit a jump of h = 64 px: rising in 0.3 s gives 2h/T = 426.67 and 2h/T² = 1422.22,
    // falling in 0.35 s gives 1044.90. Up is negative, hence the sign.
    EXPECT_NEAR(P->jump_velocity, -426.67, 0.01);
    EXPECT_NEAR(P->jump_gravity, 1422.22, 0.01);
    EXPECT_NEAR(P->fall_gravity, 1044.90, 0.01);
    EXPECT_NEAR(P->max_fall_speed, 474.07, 0.01);
    EXPECT_TRUE(P->is_in_group("player"));
    EXPECT_NE(P->get_node_or_null("Camera2D"), nullptr);
}

TEST_F(Movement, JumpHeightHeldAndTapped) {
    // In steps of 1/60 s a take-off at -2h/T loses g/60 a frame: held, it rises for n = 18 frames
    // and covers h (n + 1) / n; tapped, the gravity is 1.5 times higher, n = 12 and the
    // continuous height is 2h/3.
    struct Case {
        bool hold;
        double rise;
    };
    // Held, the rise is 64 * 19/18 = 67.56 px; tapped, 46.22 px. The extra (n + 1) / n comes from
    // moving in whole frames, the first one at full take-off speed, so another frame rate or order
    // of move and gravity changes both numbers.
    for (Case c : {Case{true, 64.0 * 19 / 18}, Case{false, 64.0 * 2 / 3 * 13 / 12}}) {
        SCOPED_TRACE(c.hold);
        level();
        EXPECT_NEAR(peak_rise(P, c.hold), c.rise, 1e-9);
    }
}

TEST_F(Movement, SingleJumpDescentStaysJumpWithTheJumpGravity) {
    level();
    tap("jump");
    step(2);
    EXPECT_EQ(P->state, Player::Jump);
    EXPECT_EQ(P->jump_left, 1);
    // A positive y speed means he is already coming down. With one jump unspent the state must
    // still be Jump, and the gravity 1.5 times the jump gravity, about 2133, not the fall gravity
    // of 1045.
    step_until([&] { return P->velocity.y > 50; }, 60);
    EXPECT_EQ(P->state, Player::Jump);
    EXPECT_DOUBLE_EQ(P->get_gravity(), P->jump_gravity * 1.5);
    EXPECT_FALSE(P->running(Player::T_TimerChute));
}

TEST_F(Movement, DoubleJumpThenFall) {
    level();
    tap("jump");
    step(10);
    double y_before = P->velocity.y;
    tap("jump");
    step(1);
    // Up is negative, so a smaller value is a faster rise: the second jump renews the speed that
    // ten frames of gravity had worn down.
    EXPECT_LT(P->velocity.y, y_before);
    EXPECT_EQ(P->jump_left, 0);
    step_until([&] { return P->velocity.y > 10; }, 60);
    step(1);  // the state follows the previous frame's move
    EXPECT_EQ(P->state, Player::Fall);
    // A third press waits in the buffer and does nothing in the air.
    tap("jump");
    step(2);
    EXPECT_GT(P->velocity.y, 0);
}

TEST_F(Movement, CoyoteTimeKeepsTheGroundJump) {
    struct Case {
        int frames_after_ledge;
        bool ground_jump;
    };
    for (Case c : {Case{2, true}, Case{20, false}}) {
        SCOPED_TRACE(c.frames_after_ledge);
        // The floor ends at x = 100, 20 px right of the start, so a short walk takes him over the
        // ledge without a jump.
        level("", {80, -12}, 10, "[[-2000, 0], [100, 0], [100, 40], [-2000, 40]]");
        press("right");
        ASSERT_GE(step_until([&] { return !P->is_on_floor(); }, 120), 0);
        release("right");
        step(c.frames_after_ledge);
        // Two frames past the ledge he still counts as grounded with both jumps; after twenty the
        // ground jump is gone. The grace time must therefore end somewhere between the two.
        if (c.ground_jump) {
            EXPECT_TRUE(P->on_ground);
            EXPECT_EQ(P->jump_left, 2);
        } else {
            EXPECT_FALSE(P->on_ground);
            EXPECT_EQ(P->jump_left, 1);  // coyote took one away
            EXPECT_EQ(P->state, Player::Jump);
        }
        tap("jump");
        step(1);
        EXPECT_LT(P->velocity.y, 0) << "both cases still jump";
        // The tap spends one jump in either case: 2 becomes 1 within the grace time, 1 becomes 0
        // after it.
        EXPECT_EQ(P->jump_left, c.ground_jump ? 1 : 0);
    }
}

TEST_F(Movement, JumpBufferTakesOffOnLanding) {
    struct Case {
        double height_above_floor;
        bool takes_off;
    };
    // Pressed a few frames before landing: taken; pressed long before: dropped.
    for (Case c : {Case{12.0, true}, Case{120.0, false}}) {
        SCOPED_TRACE(c.height_above_floor);
        level();
        tap("jump");
        step(8);
        tap("jump");  // double jump: no jump left now
        // Subtracting 11, about the height of his origin when standing, turns y into the gap below
        // him: y = -22 gives 11, which is under 12. The speed test keeps the rise from matching.
        step_until([&] { return P->velocity.y > 0 && -P->get_position().y - 11 < c.height_above_floor; }, 120);
        tap("jump");
        ASSERT_GE(step_until([&] { return P->is_on_floor(); }, 120), 0);
        // Landing and the buffered take-off may fall in different frames, so two more are run
        // before the result is read.
        step(2);
        if (c.takes_off) EXPECT_LT(P->velocity.y, 0);
        else EXPECT_TRUE(P->is_on_floor());
    }
}

TEST_F(Movement, WalkThenRun) {
    level();
    press("right");
    step(10);
    EXPECT_EQ(P->state, Player::Walk);
    EXPECT_DOUBLE_EQ(P->speed, 150);
    // With the first 10 this makes 70 frames of holding the key, enough for the target speed to
    // change from 150 to 230 and for the real velocity to come within 1 of it.
    step(60);
    EXPECT_DOUBLE_EQ(P->speed, 230);
    EXPECT_NEAR(P->velocity.x, 230, 1.0);
    release("right");
    step(30);
    EXPECT_EQ(P->velocity.x, 0);
    EXPECT_EQ(P->state, Player::Idle);
}

TEST_F(Movement, ClimbsOnlyWallsAndJumpsOverTheTop) {
    // A wall 120 px high at x = 100.
    std::string wall = box("Mur", 100, -120, 140, 0);
    // Single jump against the wall: still Jump, no climbing.
    level(wall, {60, -12});
    press("right");
    tap("jump");
    step(40);
    EXPECT_NE(P->state, Player::Climb);
    release("right");
    // Time to come back down from the first try, so that the second starts from the floor with
    // both jumps.
    step(60);
    // Double jump against the wall: Fall turns into Climb.
    press("right");
    tap("jump");
    step(6);
    tap("jump");
    // Spending both jumps is what makes the descent a Fall, and only then does the wall catch him;
    // the single jump above stayed in Jump.
    ASSERT_GE(step_until([&] { return P->state == Player::Climb; }, 90), 0);
    release("right");
    press("right");
    press("up");
    double y = P->get_position().y;
    step(10);
    EXPECT_LT(P->get_position().y, y - 5);
    ASSERT_GE(step_until([&] { return P->state == Player::Jump; }, 200), 0) << "over the top ends in a jump";
    // The wide tolerance leaves room for a frame of gravity on the take-off speed: 1422.22 / 60 =
    // 23.7, or 35.6 at 1.5 times.
    EXPECT_NEAR(P->velocity.y, P->jump_velocity, 40.0);
    release("up");
    release("right");
}

TEST_F(Movement, GlideSinkSpeedByLook) {
    struct Case {
        const char* item;
        const char* inventory;
        const char* held;
        double speed;
    };
    // The sink speeds equal the fall gravity, 1044.90, divided by 15 for the hand, 20 for the
    // umbrella, 90 for the umbrella held with up, and 7 for the cassette. A change to the fall
    // height or time therefore moves all four.
    for (Case c : {Case{"Main", "", "jump", 69.66}, Case{"Parapluie", "parapluie", "jump", 52.24},
                   Case{"Parapluie", "parapluie", "up", 11.61}, Case{"Cassette", "cassette", "jump", 149.27}}) {
        SCOPED_TRACE(std::string(c.item) + "/" + c.held);
        level("", {0, -200}, 1);
        global->selected_item = c.item;
        if (*c.inventory) global->add_item(c.inventory);
        // Start falling with both jumps spent.
        P->jump_left = 0;
        press(c.held);
        // The glide is entered with jump and up together; jump is then let go, so the last frames
        // show that up alone keeps the umbrella gliding.
        if (std::string(c.held) == "up") press("jump");
        step(3);
        if (std::string(c.held) == "up") release("jump");
        step(5);
        EXPECT_EQ(P->state, Player::Glide);
        EXPECT_NEAR(P->velocity.y, c.speed, 0.05);
        release(c.held);
    }
}

TEST_F(Movement, GlideRisesInWind) {
    std::string wind = inst("Objects/Wind/Wind", "Vent", {0, -200}, R"("scale": [10, 30], "strength": 120)");
    level(wind, {0, -60}, 1);
    P->jump_left = 0;
    press("jump");
    step(3);
    EXPECT_FALSE(P->wind_influence.empty());
    EXPECT_EQ(P->state, Player::Glide);
    step(10);
    EXPECT_EQ(P->state, Player::Glide);
    // The rise settles at the strength given to the wind, 120, with the sign turned because up is
    // negative.
    EXPECT_NEAR(P->velocity.y, -120, 0.5);
    release("jump");
    step(2);
    EXPECT_NE(P->state, Player::Glide);
}

TEST_F(Movement, GravityAreaTurnsTheFrameByAnEighth) {
    std::string area =
        inst("Objects/GravityArea/GravityArea", "G", {300, -12}, R"("scale": [2, 2], "def_gravity_normal": [1, 0])");
    level(area, {0, -12});
    P->set_position({300, -12});
    step(2);
    ASSERT_EQ(P->gravity_influence.size(), 1u);
    // Taken after the area is known to act, so the check covers exactly one frame's blend however
    // far the turn has already gone.
    Vector2 g0 = P->gravity_normal;
    step(1);
    // Each frame keeps seven eighths of the old direction and adds one eighth of the target,
    // without scaling back to length 1: from (0, 1) toward (1, 0) the first result is (0.125,
    // 0.875).
    Vector2 expect = (g0 * 7 + Vector2{1, 0}) / 8;
    EXPECT_NEAR(P->gravity_normal.x, expect.x, 1e-9);
    EXPECT_NEAR(P->gravity_normal.y, expect.y, 1e-9);
    P->set_position({-300, -12});
    step(2);
    EXPECT_TRUE(P->gravity_influence.empty());
    g0 = P->gravity_normal;
    step(1);
    // Outside the area the same blend runs back toward plain down, (0, 1).
    expect = (g0 * 7 + Vector2{0, 1}) / 8;
    EXPECT_NEAR(P->gravity_normal.x, expect.x, 1e-9);
}

TEST_F(Movement, BoostDirections) {
    level();
    EXPECT_FALSE(P->boost()) << "at rest";
    EXPECT_EQ(P->boost_duration, 0);
    struct Case {
        Vector2 v;
        Vector2 boost;
    };
    // Only the signs of the velocity matter. Sideways gives the full 600; a diagonal starts from
    // 600 * 0.7071 = 424.26 on each axis. The vertical part always points up, halved when rising
    // (212.13 or 300) and quartered when falling (106.07 or 150).
    for (Case c : {Case{{100, 0}, {600, 0}}, Case{{100, 50}, {424.26, -106.07}}, Case{{100, -50}, {424.26, -212.13}},
                   Case{{0, 50}, {0, -150}}, Case{{0, -50}, {0, -300}}}) {
        P->velocity = c.v;
        ASSERT_TRUE(P->boost());
        Vector2 b = P->boost_normal * P->boost_strength;
        EXPECT_NEAR(b.x, c.boost.x, 0.01);
        EXPECT_NEAR(b.y, c.boost.y, 0.01);
    }
}

TEST_F(Movement, BoostGemDashesAMovingHeroOnly) {
    std::string gem = inst("Objects/BoostGem/BoostGem", "Gemme", {200, -12});
    // Standing inside from the start: no dash, the gem stays.
    level(gem, {200, -11.1}, 3);
    auto* g = tree->current_scene()->get_node_or_null("Gemme");
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->get("active").as_bool());
    // The gem is still active, yet its cooldown runs: the contact was noticed but not spent on a
    // dash.
    EXPECT_FALSE(g->get_node_as<Timer>("Cooldown")->is_stopped());
    // Walking in: a dash.
    P->set_position({0, -12});
    step(60);
    press("right");
    ASSERT_GE(step_until([&] { return P->boost_duration > 0; }, 120), 0);
    EXPECT_FALSE(g->get("active").as_bool());
    step(1);
    // Running tops out at 230, so a speed above 400 can only come from the dash.
    EXPECT_GT(P->velocity.x, 400);
    release("right");
}

TEST_F(Movement, ForceJumpTwiceBothTakeOffFirstReturnsTrue) {
    level();
    EXPECT_TRUE(P->force_jump());
    step(1);
    EXPECT_LT(P->velocity.y, 0);
    // False does not mean refused: the call while already forced still restarts the jump, and the
    // next frame shows the full take-off speed with no gravity taken off.
    EXPECT_FALSE(P->force_jump());
    step(1);
    EXPECT_NEAR(P->velocity.y, P->jump_velocity, 1e-6);
    // Own presses are dropped while forced.
    P->jump_left = 0;
    tap("jump");
    EXPECT_FALSE(P->buffer_jump);
}

TEST_F(Movement, TrampolineBouncesAFallingHero) {
    std::string tramp = inst("Objects/Trampoline/Trampoline", "Trampoline", {0, 0});
    level(tramp, {0, -80}, 1);
    ASSERT_GE(step_until([&] { return P->forced_jump; }, 120), 0);
    // The contact only sets the flag; the upward speed is there a frame later.
    step(1);
    EXPECT_LT(P->velocity.y, 0);
}

TEST_F(Movement, LongFallKillsInMidAir) {
    // A floor far below: double jump off a high ledge and fall.
    level("", {0, -2000}, 1, "[[-2000, 0], [2000, 0], [2000, 40], [-2000, 40]]");
    P->jump_left = 0;
    // The fall speed is capped near 474 px/s, so 2000 px take more than four seconds. Death has to
    // come before that for the hero to be still in the air below.
    ASSERT_GE(step_until([&] { return P->mort; }, 300), 0);
    EXPECT_FALSE(P->is_on_floor());
    EXPECT_EQ(P->apparence, Player::Ecrase);
    EXPECT_EQ(P->state, Player::Mort);
}

TEST_F(Movement, MaskedHeroWalksButCannotJump) {
    level();
    P->Cado_Masque();
    step(2);
    press("right");
    tap("jump");
    step(10);
    EXPECT_GT(P->velocity.x, 10);
    EXPECT_TRUE(P->is_on_floor());
    release("right");
}

TEST_F(Movement, ActionPressThatStartsNoToolActionEndsAtOnce) {
    struct Case {
        const char* item;
        const char* inventory;
        bool tool_action;
    };
    // The suit has no action; an unserved selection leaves the look Normal with nothing to do;
    // the seed bag only opens the seed list. The hand's touch is a real action that runs on.
    for (Case c : {Case{"Combinaison", "combinaison", false}, Case{"Arrosoir", "", false}, Case{"Graine", "", false},
                   Case{"Main", "", true}}) {
        SCOPED_TRACE(c.item);
        level();
        global->selected_item = c.item;
        if (*c.inventory) global->add_item(c.inventory);
        // Gives the look time to follow the new selection before the action is pressed.
        step(2);
        tap("action");
        step(1);
        if (c.tool_action) {
            EXPECT_TRUE(P->action);
            EXPECT_EQ(P->state, Player::Action);
            // The touch must end by itself, since nothing here cancels it and the walk below needs
            // him free.
            ASSERT_GE(step_until([&] { return !P->action; }, 120), 0) << "the touch ends";
        } else {
            EXPECT_FALSE(P->action);
            EXPECT_NE(P->state, Player::Action);
        }
        // Free again: the hero walks and his state follows.
        press("right");
        step(10);
        EXPECT_EQ(P->state, Player::Walk);
        EXPECT_GT(P->velocity.x, 10);
        release("right");
    }
}

TEST_F(Movement, TeleportInitializeAndDeathPlaceTheHero) {
    // The level is shifted so that parent and global coordinates differ.
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing and get the hero as
        // argument.
        void (*call)(Player*);
        Vector2 global_at;
        bool restart;
    };
    const Case cases[] = {
        {"teleport",
         [](Player* p) {
             p->teleport({50, -40});
         },
         {150, 10},
         false},
        {"initialize",
         [](Player* p) {
             p->initialize({50, -40});
         },
         {50, -40},
         false},
        {"death", [](Player* p) { p->death(); }, {0, -12}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level();
        // Moving the level by (100, 50) tells the two calls apart: teleport takes (50, -40) in the
        // parent's coordinates and ends at (150, 10) globally, while initialize takes it as global
        // and ends at (50, -40).
        dynamic_cast<Node2D*>(tree->current_scene())->set_position({100, 50});
        // Both counts differ from a fresh level's 3 coins, so the checks below show whether a
        // reload took place.
        global->current_coins = 1;
        global->vie = 2;
        c.call(P);
        if (!c.restart) {
            EXPECT_NEAR(P->get_global_position().x, c.global_at.x, 1e-9);
            EXPECT_NEAR(P->get_global_position().y, c.global_at.y, 1e-9);
            EXPECT_EQ(global->current_coins, 1);
            continue;
        }
        // The level is loaded afresh: a new hero at the level's start, coins back to 3, lives kept.
        step(2);
        // The hero has to be fetched again, because the earlier pointer belongs to the level that
        // was replaced.
        P = tree->current_scene()->get_node_as<Player>("Player");
        ASSERT_NE(P, nullptr);
        EXPECT_EQ(dynamic_cast<Node2D*>(tree->current_scene())->get_position(), Vector2(0, 0));
        EXPECT_NEAR(P->get_global_position().x, c.global_at.x, 1.0);
        // The looser y tolerance covers the small drop from the start at -12 onto the floor.
        EXPECT_NEAR(P->get_global_position().y, c.global_at.y, 2.0);
        EXPECT_EQ(global->current_coins, 3);
        EXPECT_EQ(global->vie, 2);
    }
}
