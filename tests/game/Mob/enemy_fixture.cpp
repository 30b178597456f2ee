#include "enemy_fixture.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(EnemyHero, "Test/EnemyHero") {
    c.method("force_jump", &EnemyHero::force_jump);
    c.method("electrocute", &EnemyHero::electrocute);
    c.method("impact", &EnemyHero::impact);
}

MIR_REGISTER_SCRIPT(ExitStandIn, "Test/ExitStandIn") { c.method("activation", &ExitStandIn::activation); }

Node* EnemyTest::enemies(const std::string& extra, Vector2 hero_at) {
    const std::string hero = R"({"type": "Test/EnemyHero", "name": "Hero", "properties": {"position": [)" +
                             std::to_string(hero_at.x) + ", " + std::to_string(hero_at.y) + "]}}";
    Node* root = level(extra.empty() ? hero : hero + ",\n" + extra);
    // The robots' floor brings its own hero; he stays, but a search of "player" finds only `Hero`.
    if (RobotHero* old = robot_hero()) old->remove_from_group("player");
    return root;
}

std::string EnemyTest::thing(const std::string& name, const std::string& group) {
    // On layer 0 no area or body detects it, so tests pass it to handlers themselves.
    return R"({"type": "StaticBody2D", "name": ")" + name + R"(", "groups": [")" + group +
           R"("], "properties": {"position": [0, -300], "collision_layer": 0}})";
}

}  // namespace mir::test
