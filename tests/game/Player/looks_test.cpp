// The hero's animation by state and look, reached through play.
#include <gtest/gtest.h>

#include <functional>

#include "hero_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player;

namespace {

using Looks = HeroTest;

}  // namespace

// Each case loads its own level, so a row rests on its item, start and play. The animation is read
// straight after play, with no further frame, so play has to return while the look is still
// showing.
TEST_F(Looks, AnimationFollowsStateAndLook) {
    struct Case {
        const char* name;
        const char* item;   // selected; null: the hand
        const char* owned;  // put in the inventory
        Vector2 at;
        std::function<void(Player*)> play;
        const char* anim;
    };
    // The direction stays pressed on return, because letting go would end the walk before the
    // animation is read. 10 frames leave him walking, 70 have him running.
    auto walk = [this](int frames) {
        return [this, frames](Player*) {
            press("right");
            step(frames);
        };
    };
    auto stop_after_a_step = [this](Player*) {
        tap("right");
        step(40);
    };
    // The side is held from before the first jump through the second. The six frames between the
    // taps put him in the air, so the second tap counts as a double jump.
    auto jump_twice = [this](const char* side) {
        return [this, side](Player*) {
            press(side);
            tap("jump");
            step(6);
            tap("jump");
            step(2);
        };
    };
    auto fall = [this](Player* p) {
        p->jump_left = 0;
        step(10);
    };
    // Leaving the floor is awaited first: just after the tap he may still stand on it, and the
    // wait for the landing would end at once.
    auto land = [this](Player* p) {
        tap("jump");
        step_until([p] { return !p->is_on_floor(); }, 10);
        step_until([p] { return p->is_on_floor(); }, 120);
        step(1);
    };
    const Case cases[] = {
        {"waiting", nullptr, nullptr, {0, -12}, [this](Player*) { step(2); }, "attend"},
        {"standing after a step", nullptr, nullptr, {0, -12}, stop_after_a_step, "idle"},
        {"walking", nullptr, nullptr, {0, -12}, walk(10), "walk"},
        {"running", nullptr, nullptr, {0, -12}, walk(70), "course"},
        {"umbrella walking", "Parapluie", "parapluie", {0, -12}, walk(10), "parapluie_m"},
        {"blind",
         nullptr,
         nullptr,
         {0, -12},
         [this](Player* p) {
             p->aveugle();
             step(2);
         },
         "idle_aveugle"},
        {"cassette out",
         "Cassette",
         "cassette",
         {0, -12},
         [this](Player* p) {
             p->cassette_sortie = true;
             step(2);
         },
         "RadioCassettePlay"},
        {"first jump",
         nullptr,
         nullptr,
         {0, -12},
         [this](Player*) {
             tap("jump");
             step(2);
         },
         "jump"},
        {"second jump leftward", nullptr, nullptr, {0, -12}, jump_twice("left"), "salto_inverse"},
        {"second jump, cassette", "Cassette", "cassette", {0, -12}, jump_twice("right"), "salto_K7"},
        {"fall, umbrella", "Parapluie", "parapluie", {0, -300}, fall, "fall_Parapluie"},
        {"fall, watering can", "Arrosoir", "arrosoir", {0, -300}, fall, "fall_arrose"},
        {"landing, umbrella", "Parapluie", "parapluie", {0, -12}, land, "sol_parapluie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A start at y = -300 gets 2 frames and is still in the air for its play.
        level("", c.at, c.at.y < -100 ? 2 : 30);  // on the floor: past the landing
        global->selected_item = c.item ? c.item : "Main";
        if (c.owned) global->add_item(c.owned);
        c.play(P);
        EXPECT_EQ(P->anim_state(), c.anim);
        // Some plays leave a direction held; without this it would carry over into the next case.
        for (const char* a : {"left", "right", "jump"}) release(a);
    }
}

TEST_F(Looks, OnlyTheUmbrellaFallsWithoutTheFallTimer) {
    // The hand goes first, so that pass runs before this test adds the umbrella. The item is
    // chosen before the level loads, so it is in place from the first frame of the fall.
    for (bool umbrella : {false, true}) {
        SCOPED_TRACE(umbrella);
        global->selected_item = umbrella ? "Parapluie" : "Main";
        if (umbrella) global->add_item("parapluie");
        level("", {0, -300}, 10);
        ASSERT_EQ(P->state, Player::Fall);
        EXPECT_EQ(P->running(Player::T_TimerChute), !umbrella);
    }
}
