// Test stand-ins: a hero with the fields and verbs the run state and the talkers call on him, a
// saved entity with exported properties, and a death fly. Registered under "Test/..." names.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics_body_2d.h"
#include "engine/scene/node2d.h"

namespace mir::test {

class StandInPlayer : public KinematicBody2D {
    MIR_CLASS(StandInPlayer, KinematicBody2D)
public:
    StandInPlayer() {
        set_name("Player");
        add_to_group("player");
    }

    bool mort = true;
    bool action = true;
    int64_t apparence = 7;
    int64_t state = 4;
    int post_dialog_pauses = 0;
    int implantations = 0;
    int deaths = 0;
    std::vector<Vector2> teleports;

    // The nearest member of "zone_retour", or null.
    Node* get_zone_retour_plus_proche();
    void Pause_post_dialogue() { ++post_dialog_pauses; }
    void implantation() { ++implantations; }
    void death() { ++deaths; }
    void teleport(Vector2 p) {
        teleports.push_back(p);
        set_global_position(p);
    }
    bool is_player() const { return true; }
};

// The hero as the level machines see him: counts the crank poses, blindings, shakes, dance
// beats, burns and road accidents they give him.
class StandInMachineHero : public StandInPlayer {
    MIR_CLASS(StandInMachineHero, StandInPlayer)
public:
    int volants = 0, devolants = 0, aveugles = 0, shakes = 0, danses = 0, feux = 0, accidents = 0;
    void Volant() { ++volants; }
    void deVolant() { ++devolants; }
    void aveugle() { ++aveugles; }
    void apply_shake() { ++shakes; }
    void mirdolan_danse_boom() { ++danses; }
    void feu() { ++feux; }
    void accident_de_la_route() { ++accidents; }
};

// A saved entity: exported "vitesse", "nom" and "cible", plus a state that is not exported.
class StandInEntity : public Node2D {
    MIR_CLASS(StandInEntity, Node2D)
public:
    int64_t vitesse = 1;
    std::string nom = "robot";
    Vector2 cible;
    int64_t state = 0;
    std::string secret = "initial";
    int64_t seen_vitesse_at_ready = -1;
    void ready() override { seen_vitesse_at_ready = vitesse; }
};

// A death fly: counts the escapes it is told to make.
class StandInFly : public Node2D {
    MIR_CLASS(StandInFly, Node2D)
public:
    StandInFly() { add_to_group("mouche_mort"); }
    int escapes = 0;
    void start_escape() { ++escapes; }
};

}  // namespace mir::test
