// The petrol men (scenes "Mob/Petroboy" and "Mob/Petroboy2"): oily blobs that shuffle about,
// follow the hero for good once he has touched their glue zone `ZoneColle`, are flattened for
// `TimerFlat` by a hero landing on their head `Tete`, and throw up (a forced jump) the hero they
// follow who falls into their head zone while they stand. They do not hurt by themselves.
//
// The two differ only in their animation names, a row of `PetrolKind` each. Scene parts: the
// `Sprite` (mirrored = facing right), the `AnimationTree` (it leaves the getting-up state by
// itself), the `AnimationPlayer`, the repeating `IdleTimer`, `TimerFlat`, `Tete` and `ZoneColle`.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

struct PetrolKind {
    const char* standing;
    const char* walking;
    const char* flat_state;
    const char* flat_anim;    // what the AnimationPlayer plays when flattened
    const char* getting_up;   // the state at the end of `TimerFlat`, motionless until left
};

class PetrolMan : public KinematicBody2D {
    MIR_CLASS(PetrolMan, KinematicBody2D)
public:
    explicit PetrolMan(const PetrolKind& kind) : kind_(kind) {}

    double speed = 10;
    double gravity = 800;
    Vector2 velocity;
    Vector2 direction{1, 0};
    NodeRef player_reference;
    bool is_flat = false;
    bool is_jumping = false;

    void flip_h(bool value);
    std::string machine_state() const;
    RandomNumberGenerator& rng() { return rng_; }

    void _on_IdleTimer_timeout();
    void _on_ZoneColle_body_entered(Node* body);
    void _on_Tete_body_entered(Node* body);
    void _on_TimerFlat_timeout();

    void ready() override;
    void physics_process(double dt) override;

private:
    void travel(const char* state);
    const PetrolKind& kind_;
    RandomNumberGenerator rng_;
};

class Petroboy : public PetrolMan {
    MIR_CLASS(Petroboy, PetrolMan)
public:
    Petroboy();
};

class Petroboy2 : public PetrolMan {
    MIR_CLASS(Petroboy2, PetrolMan)
public:
    Petroboy2();
};

}  // namespace mir::game
