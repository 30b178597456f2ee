// A small room for the talking characters: a level root "Usine1" (group "usine") with its HUD
// and its report holder "UI/CenterContainer", a floor, a stand-in hero far away, and a holder
// "Gens" one level below the root where the characters are added.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_file.h"
#include "game/support/game_fixture.h"

namespace mir::test {

// The hero as the talkers see him: counts chips, knocks, shakes, cassette returns and bounces,
// and carries a velocity (the stomp reads it).
class StandInTalkHero : public StandInPlayer {
    MIR_CLASS(StandInTalkHero, StandInPlayer)
public:
    Vector2 velocity;
    int shakes = 0, returns = 0, jumps = 0;
    std::vector<Vector2> impacts;
    void apply_shake() { ++shakes; }
    void _on_TimerRetourCassette_timeout() { ++returns; }
    void force_jump() { ++jumps; }
    void impact(Vector2 force) { impacts.push_back(force); }
};

// An item pad that counts the umbrellas it is told to select.
class StandInUmbrellaPad : public Node {
    MIR_CLASS(StandInUmbrellaPad, Node)
public:
    StandInUmbrellaPad() { add_to_group("manette_action"); }
    int umbrellas = 0;
    void cado_parapluie() { ++umbrellas; }
};

// A drawing sheet: counts the times it is stripped bare.
class StandInSheet : public Node {
    MIR_CLASS(StandInSheet, Node)
public:
    StandInSheet() { add_to_group("cahier_dessin"); }
    int bare = 0;
    void mode_qr_code() { ++bare; }
};

class TalkerTest : public GameTest {
protected:
    void SetUp() override;
    using Props = std::vector<std::pair<std::string, Value>>;
    // Instances `scene` under "Gens" at `p`, with `props` set before it enters the tree.
    template <class T>
    T* add(const std::string& scene, Vector2 p = {}, const Props& props = {}) {
        return dynamic_cast<T*>(add_node(scene, p, props));
    }
    Node* add_node(const std::string& scene, Vector2 p, const Props& props);
    StandInTalkHero* talk_hero();
    // Moves the hero to `p` and lets the areas see it.
    void hero_to(Vector2 p, int ticks = 2);
    std::string var(const std::string& name);
    // The live nodes of the level made from `scene`, of any kind (the report is a control).
    std::vector<Node*> made(const std::string& scene);
    Node* gens() { return tree->current_scene()->get_node_or_null("Gens"); }
};

}  // namespace mir::test
