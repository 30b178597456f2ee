// A tiny factory floor for the robots' tests: a floor from x -400 to 400 with a gap from 120 to
// 200, a wall at x 300, the level's HUD, and a stand-in hero that counts shakes, recalls and masks.
#pragma once

#include <string>

#include "engine/scene/node2d.h"
#include "game/support/game_fixture.h"

namespace mir::test {

class RobotHero : public StandInPlayer {
    MIR_CLASS(RobotHero, StandInPlayer)
public:
    int shakes = 0, recalls = 0, masks = 0;
    Vector2 velocity;
    void apply_shake() { ++shakes; }
    void _on_TimerRetourCassette_timeout() { ++recalls; }
    void Cado_Masque() { ++masks; }
};

class RobotTest : public GameTest {
protected:
    // Loads the floor with `extra` nodes (JSON objects, comma-separated) under the level root;
    // the hero is a `hero` script (a RobotHero or a class derived from it).
    Node* level(const std::string& extra, const std::string& hero = "Test/RobotHero");
    RobotHero* robot_hero() { return get<RobotHero>("Player"); }
};

}  // namespace mir::test
