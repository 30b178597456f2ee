/*
 * Drives a tree through route legs by injected actions. walk presses a leg's held actions, gives
 * step_until a predicate that also taps and traces, then releases them. Each input passes through
 * act, which notes it under the current frame before sending it, so the replay keeps the order of
 * the presses.
 */
#include "game/support/level_route.h"

#include <cstdio>
#include <cstdlib>

#include "engine/input/input.h"
#include "game/Global/Global.h"

namespace mir::test {

namespace {

game::Player* hero_of(SceneTree& tree) {
    for (Node* n : tree.get_nodes_in_group("player"))
        if (auto* p = dynamic_cast<game::Player*>(n)) return p;
    return nullptr;
}

// Where the walk stands: the hero in a level, the avatar on the world map.
Vector2 walker_at(SceneTree& tree) {
    if (const game::Player* p = hero_of(tree)) return p->get_global_position();
    auto* avatar = dynamic_cast<Node2D*>(tree.get_first_node_in_group("playercarte"));
    return avatar ? avatar->get_global_position() : Vector2{};
}

}  // namespace

void LevelRoute::act(const std::string& action, bool down) {
    replay_ << tree_.frame() << ' ' << action << (down ? " press\n" : " release\n");
    down ? Input::of(tree_).action_press(action) : Input::of(tree_).action_release(action);
}

// `pred` is asked before each tick and once more after the last, so a goal reached on tick `max`
// still counts.
int LevelRoute::step_until(const std::function<bool()>& pred, int max) {
    for (int i = 0; i < max; ++i) {
        if (pred()) return i;
        tree_.tick();
    }
    return pred() ? max : -1;
}

std::string LevelRoute::walk(const std::vector<RouteLeg>& legs) {
    // MIRDOLAN_ROUTE_TRACE=1 prints where the hero (or the map's avatar) is every 5 ticks, with his item
    // and state (to mend a leg).
    const char* trace_env = std::getenv("MIRDOLAN_ROUTE_TRACE");
    const bool trace = trace_env && std::string(trace_env) == "1";
    for (const RouteLeg& leg : legs) {
        for (const auto& a : leg.hold) act(a, true);
        // A copy, because goals such as frames(n) count down inside themselves: frames(2) holds at
        // the third look, after two ticks, and the leg's own counter stays unspent for another
        // walk.
        auto done = leg.done;
        int tick = 0;
        bool tapped = false;
        const int took = step_until(
            [&] {
                if (goal_first_ && done(hero_of(tree_))) return true;
                if (leg.taps) {
                    if (tick % leg.every == 0) act(leg.taps, tapped = true);
                    // With `every` at 11 the action goes down at ticks 0 and 11 and up at 2 and
                    // 13. `every` must exceed 2 for this release to come.
                    if (tick % leg.every == 2) act(leg.taps, tapped = false);
                }
                ++tick;
                const game::Player* p = hero_of(tree_);
                if (trace && tick % 5 == 0) {
                    const Vector2 at = walker_at(tree_);
                    std::printf("%s %d %.0f %.0f item %s state %lld\n", leg.passes, tick, at.x, at.y,
                                game::Global::of(&tree_)->selected_item.c_str(), p ? static_cast<long long>(p->state) : -1LL);
                }
                // Only one of the two goal tests runs per look, so a counting goal is not counted
                // twice.
                return !goal_first_ && done(p);
            },
            leg.max);
        // The goal may come between a tap's press and its release; without this the action would
        // stay down into the next leg.
        if (tapped) act(leg.taps, false);
        for (const auto& a : leg.hold) act(a, false);
        if (took < 0) {
            const Vector2 at = walker_at(tree_);
            return std::string(leg.passes) + ": stuck at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
        }
    }
    return "";
}

}  // namespace mir::test
