/*
 * Drives the hero by injecting actions and ticking the tree until each leg's goal holds. The route
 * functions build those goals as closures over a column, row or count. walk presses a leg's
 * actions, lets step_until alternate goal checks with ticks, then releases them before the next
 * leg starts. Every press and release passes through act, so the replay matches the input.
 */
#include "game/support/walk_route.h"

#include <cstdio>
#include <cstdlib>

#include "engine/input/input.h"

namespace mir::test {

using game::Player;

namespace route {
std::function<bool(const Player*)> past(double tile) {
    return [=](const Player* p) { return p && p->get_global_position().x > tile * kTile; };
}
std::function<bool(const Player*)> landed_past(double tile) {
    return [=](const Player* p) { return p && p->is_on_floor() && p->get_global_position().x > tile * kTile; };
}
std::function<bool(const Player*)> landed_above(double row) {
    return [=](const Player* p) { return p && p->is_on_floor() && p->get_global_position().y < row * kTile; };
}
std::function<bool(const Player*)> climbing() {
    return [](const Player* p) { return p && p->state == Player::Climb; };
}
// The closure counts its own calls. Checked once before each tick, frames(8) is false eight times
// and true on the ninth check, after 8 ticks.
std::function<bool(const Player*)> frames(int n) {
    return [n](const Player*) mutable { return n-- <= 0; };
}
std::function<bool(const Player*)> level_left() {
    return [](const Player* p) { return !p; };
}
}  // namespace route

void WalkRoute::act(const std::string& action, bool down) {
    replay_ << tree_.frame() << ' ' << action << (down ? " press\n" : " release\n");
    down ? Input::of(tree_).action_press(action) : Input::of(tree_).action_release(action);
}

int WalkRoute::step_until(const std::function<bool()>& pred, int max) {
    for (int i = 0; i < max; ++i) {
        if (pred()) return i;
        tree_.tick();
    }
    // One last check, so a goal reached by the final tick still counts.
    return pred() ? max : -1;
}

std::string WalkRoute::walk(const std::vector<Leg>& legs, const NodeRef& hero) {
    const char* trace_env = std::getenv("MIRDOLAN_ROUTE_TRACE");
    const bool trace = trace_env && std::string(trace_env) == "1";
    for (const Leg& leg : legs) {
        for (const auto& a : leg.hold) act(a, true);
        // Calling a copy leaves the leg's own frames() countdown unspent.
        auto done = leg.done;
        int tick = 0;
        const int took = step_until(
            [&] {
                if (leg.taps) {
                    if (tick % 11 == 0) act("action", true);
                    if (tick % 11 == 2) act("action", false);
                }
                ++tick;
                if (const Player* p = hero.as<Player>(); trace && p && tick % 5 == 0)
                    std::printf("%s %d %.0f %.0f state %lld\n", leg.passes, tick, p->get_global_position().x,
                                p->get_global_position().y, static_cast<long long>(p->state));
                return done(hero.as<Player>());
            },
            leg.max);
        // tick is already one past the last check, so a remainder of 1 or 2 means the tap is still
        // down.
        if (leg.taps && tick % 11 <= 2 && tick % 11 != 0) act("action", false);
        for (const auto& a : leg.hold) act(a, false);
        if (took < 0) {
            const Player* p = hero.as<Player>();
            const Vector2 at = p ? p->get_global_position() : Vector2{};
            return std::string(leg.passes) + ": stuck at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
        }
    }
    return "";
}

}  // namespace mir::test
