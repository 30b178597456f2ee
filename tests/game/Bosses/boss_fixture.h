// The bosses' tests: a flat floor from x -800 to 800 (top at y 0) with walls at both ends, the
// level's HUD, and a stand-in hero on layer 2 that counts what the bosses do to him.
#pragma once

#include <string>
#include <vector>

#include "game/support/game_fixture.h"

namespace mir::test {

class BossHero : public StandInPlayer {
    MIR_CLASS(BossHero, StandInPlayer)
public:
    Vector2 velocity;
    int shakes = 0, mini_shakes = 0, recalls = 0, electrocutions = 0, heavy_blows = 0, burns = 0, crushes = 0,
        dances = 0;
    std::vector<Vector2> impacts;
    void apply_shake() { ++shakes; }
    void apply_mini_shake() { ++mini_shakes; }
    void _on_TimerRetourCassette_timeout() { ++recalls; }
    void electrocute() { ++electrocutions; }
    void prend_cher() { ++heavy_blows; }
    void feu() { ++burns; }
    void Ecrasement() { ++crushes; }
    void mirdolan_danse_boom() { ++dances; }
    void impact(Vector2 f) { impacts.push_back(f); }
};

class BossTest : public GameTest {
protected:
    // Loads the floor with `extra` nodes (JSON objects, comma-separated) under a root named
    // `root` in `groups`; the hero `Player` stands at `hero_at`.
    Node* arena(const std::string& extra, Vector2 hero_at = {-700, -20}, const std::string& root = "Usine6",
                const std::string& groups = R"("usine")");
    BossHero* boss_hero() { return get<BossHero>("Player"); }
    // Ends the animation now playing under `owner` (as if it had played to its end).
    void finish(Node* owner, const std::string& player = "AnimationPlayer");
    std::string playing(Node* owner, const std::string& player = "AnimationPlayer");
    // The live nodes made from `scene` anywhere in the tree (shots are added to the tree's root).
    std::vector<Node2D*> everywhere(const std::string& scene);
    // Moves the hero at once (and lets the areas see it on the next step).
    void put_hero(Vector2 p);
};

}  // namespace mir::test
