// A level walked leg by leg with injected actions, as the level walk tests do: each leg holds its
// actions until its condition holds for the hero, and every press and release is kept by frame so
// that the route can be written out as a road replay.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/scene_tree.h"
#include "game/Player/Player.h"

namespace mir::test {

// One leg: the actions held (pressed as it begins, released as it ends) until `done` holds for the
// hero (null once the level is gone); a leg longer than `max` ticks means the hero is stuck.
// `taps` presses "action" every 11 ticks for the leg instead (the hand on a wheel or a switch).
struct Leg {
    const char* passes;
    std::vector<std::string> hold;
    std::function<bool(const game::Player*)> done;
    int max = 300;
    bool taps = false;
};

namespace route {
constexpr double kTile = 16;
std::function<bool(const game::Player*)> past(double tile);
std::function<bool(const game::Player*)> landed_past(double tile);
std::function<bool(const game::Player*)> landed_above(double row);
std::function<bool(const game::Player*)> climbing();
std::function<bool(const game::Player*)> frames(int n);
std::function<bool(const game::Player*)> level_left();
}  // namespace route

class WalkRoute {
public:
    explicit WalkRoute(SceneTree& tree) : tree_(tree) {}

    // Presses or releases an action now, and keeps it for the replay.
    void act(const std::string& action, bool down);
    // Ticks until `pred` holds; the ticks it took, or -1 after `max`.
    int step_until(const std::function<bool()>& pred, int max);
    // Walks the legs with `hero`; the first stuck leg's description, or empty when all passed.
    // MIRDOLAN_ROUTE_TRACE=1 prints where the hero is every 5 ticks (to mend a leg).
    std::string walk(const std::vector<Leg>& legs, const NodeRef& hero);

    // The actions held so far, one "<frame> <action> press|release" line each.
    std::string replay() const { return replay_.str(); }

private:
    SceneTree& tree_;
    std::ostringstream replay_;
};

}  // namespace mir::test
