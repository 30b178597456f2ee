// A tiny walled floor for the work level's tests: a room from (0, 0) to (200, 120) walled in
// "mur", the wipe, and whatever the test places (JSON instances, comma-separated), with the
// pixel worker at `hero_at` unless the test leaves him out. Generators are seeded per test.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// A hero that only counts the shakes it is given (group "player").
class ShakenHero : public Node2D {
    MIR_CLASS(ShakenHero, Node2D)
public:
    ShakenHero() { add_to_group("player"); }
    int shakes = 0;
    void apply_shake() { ++shakes; }
};

class WorkTest : public GameTest {
protected:
    static constexpr Vector2 kNoHero{-1000, -1000};
    Node* floor(const std::string& extra, Vector2 hero_at = {20, 100}, const std::string& root = "Node2D");
    template <class T = Node>
    T* get(const std::string& path) {
        return tree->current_scene() ? tree->current_scene()->get_node_as<T>(path) : nullptr;
    }
    void run(double seconds) { step(int(std::lround(seconds * 60))); }
    // Holds `action` for `ticks` frames, then lets it go.
    void hold(const std::string& action, int ticks) {
        press(action);
        step(ticks);
        release(action);
    }
};

}  // namespace mir::test
