// Factory world 1 played on foot: from the hero's start to the exit door with injected actions
// only, over the save-point character, the crate and the hole, up the climbing wall, across the
// red block bridge and down the stairs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Player/Player.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

using game::Player;
using Usine1WalkTest = WorldTest;

constexpr double kTile = 16;

// One leg of the route: the actions held (pressed as it begins, released as it ends) until
// `done` holds for the hero (null once the level is gone); a leg longer than `max` ticks means
// the hero is stuck.
struct Leg {
    const char* passes;
    std::vector<std::string> hold;
    std::function<bool(const Player*)> done;
    int max = 300;
};

auto past(double tile) {
    return [=](const Player* p) { return p && p->get_global_position().x > tile * kTile; };
}
auto landed_past(double tile) {
    return [=](const Player* p) { return p && p->is_on_floor() && p->get_global_position().x > tile * kTile; };
}
auto climbing() {
    return [](const Player* p) { return p && p->state == Player::Climb; };
}
auto frames(int n) {
    return [n](const Player*) mutable { return n-- <= 0; };
}
auto level_left() {
    return [](const Player* p) { return !p; };
}

TEST_F(Usine1WalkTest, FromTheStartToTheExitOnFootWithoutAHurt) {
    load_level("World/Usine-1");
    step(100);  // the wipe has opened and the hero stands at the start
    NodeRef hero(tree->get_first_node_in_group("player"));
    ASSERT_TRUE(hero.as<Player>());
    ASSERT_TRUE(hero.as<Player>()->is_on_floor());

    // Columns are tiles of 16 px; the ground is row 20, the top of the wall and the bridge row 12.
    const std::vector<Leg> route = {
        {"run up to the save-point character (column 26)", {"right"}, past(23)},
        {"jump over him: he is a solid body", {"right", "jump"}, landed_past(27.5)},
        {"run up to the crate (columns 33-34, 2 tiles high)", {"right"}, past(31)},
        {"jump over the crate", {"right", "jump"}, landed_past(35)},
        {"run to the edge of the hole (columns 44-50)", {"right"}, past(43)},
        {"jump out over the hole", {"right", "jump"}, frames(20)},
        {"second jump at the top: one jump alone falls into it", {"right", "jump"}, frames(8)},
        {"land past the hole", {"right"}, landed_past(51)},
        {"run to the foot of the wall (column 57, 8 tiles high)", {"right"}, past(55)},
        {"jump against the wall", {"right", "jump"}, frames(12)},
        {"second jump along it: he grips only falling after both", {"right", "jump"}, frames(6)},
        {"grip the wall falling back", {"right"}, climbing(), 60},
        {"climb it; over the top he hops onto it", {"right", "up"}, landed_past(57)},
        {"cross the red block bridge (columns 73-83)", {"right"}, past(86)},
        {"walk down the stairs (columns 101-107)", {"right"}, landed_past(110)},
        {"walk into the exit door (column 146)", {"right"}, level_left()},
    };

    bool hurt = false;
    for (const Leg& leg : route) {
        SCOPED_TRACE(leg.passes);
        for (const auto& a : leg.hold) press(a);
        auto done = leg.done;
        const int took = step_until(
            [&] {
                const Player* p = hero.as<Player>();
                hurt = hurt || (p && p->mort);
                return done(p);
            },
            leg.max);
        for (const auto& a : leg.hold) release(a);
        const Player* p = hero.as<Player>();
        const Vector2 at = p ? p->get_global_position() : Vector2{};
        ASSERT_GE(took, 0) << "stuck at (" << at.x << ", " << at.y << ")";
    }
    EXPECT_FALSE(hurt);
    EXPECT_EQ(scene_name(), "CarteUsine");
    EXPECT_TRUE(read_save().get("worlds").as_dict().has("Usine1"));
}

}  // namespace
}  // namespace mir::test
