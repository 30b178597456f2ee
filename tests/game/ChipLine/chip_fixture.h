// A tiny factory floor for the chip line's tests: a floor from x -400 to 400, the level's HUD,
// and a stand-in hero that counts shakes, recalls, dances, electrocutions and eats.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/support/game_fixture.h"

namespace mir::test {

class ChipHero : public StandInPlayer {
    MIR_CLASS(ChipHero, StandInPlayer)
public:
    int shakes = 0, mini_shakes = 0, recalls = 0, dances = 0, electrocutions = 0, eats = 0;
    Vector2 velocity;
    void apply_shake() { ++shakes; }
    void apply_mini_shake() { ++mini_shakes; }
    void _on_TimerRetourCassette_timeout() { ++recalls; }
    void mirdolan_danse_boom() { ++dances; }
    void electrocute() { ++electrocutions; }
    void se_fait_manger() { ++eats; }
};

// A wall that only counts the knocks it is given (group "beton").
class KnockCounter : public Node2D {
    MIR_CLASS(KnockCounter, Node2D)
public:
    KnockCounter() { add_to_group("beton"); }
    int knocks = 0;
    void Toc_toc_toc() { ++knocks; }
};

class ChipTest : public GameTest {
protected:
    // Loads the floor with `extra` nodes (JSON objects, comma-separated) under the level root;
    // the hero stands at `hero_at`.
    Node* level(const std::string& extra, Vector2 hero_at = {-350, -40});
    ChipHero* chip_hero() { return get<ChipHero>("Player"); }
    // The products a maker holds as children, made from `scene`.
    static std::vector<Node2D*> children_from(Node* maker, const std::string& scene);
};

}  // namespace mir::test
