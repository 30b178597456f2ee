// A level walked by injected actions, leg by leg, on a headless tree: each leg holds its actions
// (pressed as it begins, released as it ends) until its goal holds for the hero, and fails when
// it takes longer than its limit (the hero is stuck). Every press and release is kept by frame,
// so a route that passes can be written out as the level's road replay.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "game/Player/Player.h"

namespace mir::test {

struct RouteLeg {
    const char* passes;
    std::vector<std::string> hold;
    std::function<bool(const game::Player*)> done;  // the hero is null once the level is gone
    int max = 300;
    // Taps this action every `every` ticks for the whole leg (a hand on a wheel, a dialog to read).
    const char* taps = nullptr;
    int every = 11;
};

namespace route {

constexpr double kTile = 16;

inline auto past(double tile) {
    return [=](const game::Player* p) { return p && p->get_global_position().x > tile * kTile; };
}
inline auto landed_past(double tile) {
    return [=](const game::Player* p) {
        return p && p->is_on_floor() && p->get_global_position().x > tile * kTile;
    };
}
inline auto landed_above(double row) {
    return [=](const game::Player* p) {
        return p && p->is_on_floor() && p->get_global_position().y < row * kTile;
    };
}
inline auto climbing() {
    return [](const game::Player* p) { return p && p->state == game::Player::Climb; };
}
inline auto frames(int n) {
    return [n](const game::Player*) mutable { return n-- <= 0; };
}
inline auto level_left() {
    return [](const game::Player* p) { return !p; };
}

}  // namespace route

class LevelRoute {
public:
    // With `goal_first`, each tick looks at the leg's goal before its tap, so the tick on which the
    // goal holds taps no more; without, the tap comes first (the routes' replays were written so).
    explicit LevelRoute(SceneTree& tree, bool goal_first = false) : tree_(tree), goal_first_(goal_first) {}

    // The whole game walks roads written both ways, each with its own.
    void set_goal_first(bool goal_first) { goal_first_ = goal_first; }

    void act(const std::string& action, bool down);
    // Ticks until `pred` holds; the ticks taken, or -1 after `max`.
    int step_until(const std::function<bool()>& pred, int max);
    // Walks the legs in turn with the first member of "player" as the hero (looked up again
    // whenever the scene changes); an empty text when all passed, else the leg and where he stuck.
    std::string walk(const std::vector<RouteLeg>& legs);

    // The actions held so far, one line each: "<frame> <action> press|release".
    std::string replay() const { return replay_.str(); }

private:
    SceneTree& tree_;
    bool goal_first_;
    std::ostringstream replay_;
};

}  // namespace mir::test
