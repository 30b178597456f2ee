// The garden's four plants, one body with a row per kind: the dahlia, the tomato, the carrot and
// the bramble (scenes "Objects/Plantes/Dahlia", "Tomate", "Carotte", "Mure_Ronce"; a tomato placed
// grown is "Objects/Plantes/Tomate_fruit").
//
// A plant starts as a seed lying in the level ("graine", `poussee` false): it falls (500 px/s²,
// the sideways speed × 0.9 each frame) until something holds it (the dahlia: until its ray
// touches the ground). Watering (`arrose`) plays "pousse"; its end plays "vivante", whose every end
// replays it, and starts the life timer `Timer_Vie`; when that runs out the plant withers
// ("automne") and its end makes it a seed again, where it stands. The hand (`ouvre_porte`) takes a
// lying seed back into the bag or, on a grown plant, has every hero that has the kind's verb eat
// it (`Mange_tomate`...) and the run state's `collect_coin` heal him and send the death flies away.
//
// What differs by kind:
// - dahlia: falls only while its ray is free, has no life timer and never withers; the hand does
//   nothing on it grown; a flower lover (group "aime_fleur") entering its area `Zone` gets
//   `cueille()` and the dahlia goes;
// - tomato: grown at once when watered; eaten, it goes; a seed taken by the hand goes at once;
// - carrot: grown only when "pousse" ends (until then it still falls and the hand or a touch takes
//   it back); eaten once (`cueillette`); withering, it first sows a new carrot seed at
//   + (32, −20) in the level; `loadabeille()` sends a bee 20 px above it;
// - bramble: joins "ronce" when watered; eaten, it plays "Mange" and stays: "ronce" (bare), then
//   "2eme_pousse" while `nombre_de_fruit` is left, back to "vivante"; bare with no fruit left, it
//   never withers; `graine()` makes it a seed again.
//
// A touch of the hero on the area `Zone` takes a lying tomato, carrot or bramble seed into the bag,
// once. Any body with `BOUM` entering the flower area `Fleur` gets `BOUM()`.
//
// Scene parts: `AnimationPlayer`, the pickup sound `Son` (also the eating sound), the positional
// watering sound `Son_Arrose`, the one-shot `Timer_Vie`, the areas `Fleur` and `Zone`, and the
// dahlia's `RayCast2D`.
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Plante : public KinematicBody2D {
    MIR_CLASS(Plante, KinematicBody2D)
public:
    enum class Kind { Dahlia, Tomate, Carotte, Ronce };
    struct Row {
        const char* seed;         // the seed bag's key
        const char* eat_verb;     // the hero's eating verb; null: not eaten
        bool withers;             // has a life timer
        bool grown_when_watered;  // `poussee` set by `arrose` (the carrot waits for "pousse" to end)
        bool seed_goes_at_once;   // a seed taken by the hand goes at once (else when its sound ends)
    };
    static const Row& row(Kind k);

    static constexpr double kGravity = 500;
    static constexpr double kFriction = 0.9;
    static constexpr Vector2 kSownCarrotOffset{32, -20};
    static constexpr Vector2 kBeeOffset{0, -20};

    explicit Plante(Kind k) : kind_(k) {}
    Kind kind() const { return kind_; }

    bool poussee = false;
    bool cueillette = false;
    int64_t nombre_de_fruit = 2;  // the bramble's regrowths left
    Vector2 velocity;
    double gravity = kGravity;
    double friction = kFriction;

    void arrose();
    void ouvre_porte();
    void graine();
    void vivante();
    void loadabeille();

    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_Timer_Vie_timeout();
    void _on_Fleur_body_entered(Node* body);
    void _on_Zone_body_entered(Node* body);

    void ready() override;
    void physics_process(double dt) override;

    // The animation shown ("" when none).
    std::string animation() const;

private:
    void play(const char* anim);
    void start_life();
    void take_seed(bool at_once);
    bool eat();
    bool resting_on_ground();
    int64_t fruit_left() const { return nombre_de_fruit > 0 ? nombre_de_fruit : 0; }

    Kind kind_;
};

class Dahlia : public Plante {
    MIR_CLASS(Dahlia, Plante)
public:
    Dahlia() : Plante(Kind::Dahlia) {}
};
class Tomate : public Plante {
    MIR_CLASS(Tomate, Plante)
public:
    Tomate() : Plante(Kind::Tomate) {}
};
class Carotte : public Plante {
    MIR_CLASS(Carotte, Plante)
public:
    Carotte() : Plante(Kind::Carotte) {}
};
class Ronce : public Plante {
    MIR_CLASS(Ronce, Plante)
public:
    Ronce() : Plante(Kind::Ronce) {}
};

}  // namespace mir::game
