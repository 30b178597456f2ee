// The road machines' tests: a long flat road (y 0 is its surface, from x -3000 to 3000, walled at
// both ends) with the level's HUD, a stand-in hero that counts what the machines do to him, and
// a stand-in plant that counts its weedkiller doses.
#pragma once

#include <cmath>
#include <string>

#include "engine/physics/physics_body_2d.h"
#include "game/support/game_fixture.h"

namespace mir::test {

class RoadHero : public StandInMachineHero {
    MIR_CLASS(RoadHero, StandInMachineHero)
public:
    Vector2 velocity;
    int jumps = 0, roundups = 0;
    bool force_jump() {
        ++jumps;
        return true;
    }
    void roundup() { ++roundups; }
};

class StandInPlant : public StaticBody2D {
    MIR_CLASS(StandInPlant, StaticBody2D)
public:
    StandInPlant() { add_to_group("plantes"); }
    int roundups = 0;
    void roundup() { ++roundups; }
};

class MachineTest : public GameTest {
protected:
    // The road with `extra` nodes (JSON objects, comma-separated) under the level root; with
    // `hero` a RoadHero named "Hero" (a 8 x 16 box on layer 2) stands at `hero_at`.
    Node* road(const std::string& extra, bool hero = true, Vector2 hero_at = {-2500, -8});
    template <class T = Node>
    T* get(const std::string& path) {
        return tree->current_scene() ? tree->current_scene()->get_node_as<T>(path) : nullptr;
    }
    RoadHero* road_hero() { return get<RoadHero>("Hero"); }
    void run(double seconds) { step(int(std::lround(seconds * 60))); }
    // A static slab from (x0, y0) to (x1, y1), on layer 1.
    static std::string slab(const std::string& name, double x0, double y0, double x1, double y1);
};

}  // namespace mir::test
