// The enemies' tests: the robots' floor with a stand-in hero that answers what viruses and drones
// call on him (jumps forced, electrocutions, pushes), in place of the robots' hero.
#pragma once

#include <vector>

#include "robot_fixture.h"

namespace mir::test {

class EnemyHero : public RobotHero {
    MIR_CLASS(EnemyHero, RobotHero)
public:
    int jumps = 0, electrocutions = 0;
    std::vector<Vector2> impacts;
    bool force_jump() {
        ++jumps;
        return true;
    }
    void electrocute() { ++electrocutions; }
    void impact(Vector2 force) { impacts.push_back(force); }
};

// An exit the brain drone flies to: counts its switching on.
class ExitStandIn : public Node2D {
    MIR_CLASS(ExitStandIn, Node2D)
public:
    int activations = 0;
    void activation() { ++activations; }
};

class EnemyTest : public RobotTest {
protected:
    // The floor with `extra` nodes; the hero `Hero` at `hero_at` is the only member of "player".
    Node* enemies(const std::string& extra, Vector2 hero_at = {-350, -40});
    EnemyHero* enemy_hero() { return get<EnemyHero>("Hero"); }
    // A plain static body in `group` named `name` (something for areas to meet).
    static std::string thing(const std::string& name, const std::string& group);
};

}  // namespace mir::test
