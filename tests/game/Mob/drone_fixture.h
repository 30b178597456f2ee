// The robots' floor with a hero that also counts what the drones and the walking computers do to
// him: electrocutions, CD hits, pushes and burns.
#pragma once

#include "robot_fixture.h"

namespace mir::test {

class DroneHero : public RobotHero {
    MIR_CLASS(DroneHero, RobotHero)
public:
    int electrocutions = 0, cd_hits = 0, burns = 0;
    std::vector<Vector2> impacts;
    std::vector<std::string> calls;  // "impact_cd" and "impact", in order
    void electrocute() { ++electrocutions; }
    void impact_cd() {
        ++cd_hits;
        calls.emplace_back("impact_cd");
    }
    void impact(Vector2 f) {
        impacts.push_back(f);
        calls.emplace_back("impact");
    }
    void feu() { ++burns; }
};

class DroneTest : public RobotTest {
protected:
    Node* drone_level(const std::string& extra) { return level(extra, "Test/DroneHero"); }
    DroneHero* drone_hero() { return get<DroneHero>("Player"); }
};

}  // namespace mir::test
