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

}  // namespace

void LevelRoute::act(const std::string& action, bool down) {
    replay_ << tree_.frame() << ' ' << action << (down ? " press\n" : " release\n");
    down ? Input::of(tree_).action_press(action) : Input::of(tree_).action_release(action);
}

int LevelRoute::step_until(const std::function<bool()>& pred, int max) {
    for (int i = 0; i < max; ++i) {
        if (pred()) return i;
        tree_.tick();
    }
    return pred() ? max : -1;
}

std::string LevelRoute::walk(const std::vector<RouteLeg>& legs) {
    // MIRDOLAN_ROUTE_TRACE=1 prints where the hero is every 5 ticks (to mend a leg).
    const char* trace_env = std::getenv("MIRDOLAN_ROUTE_TRACE");
    const bool trace = trace_env && std::string(trace_env) == "1";
    for (const RouteLeg& leg : legs) {
        for (const auto& a : leg.hold) act(a, true);
        auto done = leg.done;
        int tick = 0;
        bool tapped = false;
        const int took = step_until(
            [&] {
                if (goal_first_ && done(hero_of(tree_))) return true;
                if (leg.taps) {
                    if (tick % leg.every == 0) act(leg.taps, tapped = true);
                    if (tick % leg.every == 2) act(leg.taps, tapped = false);
                }
                ++tick;
                const game::Player* p = hero_of(tree_);
                if (auto* a = dynamic_cast<Node2D*>(tree_.get_first_node_in_group("playercarte")); trace && !p && a && tick % 5 == 0)
                    std::printf("%s %d avatar %.0f %.0f\n", leg.passes, tick, a->get_global_position().x, a->get_global_position().y);
                if (trace && p && tick % 5 == 0)
                    std::printf("%s %d %.0f %.0f item %s state %lld\n", leg.passes, tick, p->get_global_position().x,
                                p->get_global_position().y, game::Global::of(&tree_)->selected_item.c_str(), static_cast<long long>(p->state));
                return !goal_first_ && done(p);
            },
            leg.max);
        if (tapped) act(leg.taps, false);
        for (const auto& a : leg.hold) act(a, false);
        if (took < 0) {
            // On the world map, where the avatar walks.
            const game::Player* p = hero_of(tree_);
            auto* avatar = dynamic_cast<Node2D*>(tree_.get_first_node_in_group("playercarte"));
            const Vector2 at = p ? p->get_global_position() : avatar ? avatar->get_global_position() : Vector2{};
            return std::string(leg.passes) + ": stuck at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
        }
    }
    return "";
}

}  // namespace mir::test
