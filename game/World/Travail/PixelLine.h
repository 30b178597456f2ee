// The things of the work level's line: the carton hatch, the pushable crate, the closed and open
// cartons, the components and the live chip. All but the hatch draw themselves by their height.
//
// - `Trappe_Carton_pixel` (detector `Detecteur`, `AnimationPlayer`, sound `Son`): while the hero
//   or the crate stands on the detector it plays "charge" and "crache" in turn, and "crache"
//   calls `_create_carton()`, which puts a closed carton at (0, 22) as its child. The presence
//   is one flag: whoever of them leaves stops it.
// - `Caisse_pixel` (rigid body, detector `Detecteur`, sound `Son`, timer `TimerSon`): movable
//   (without turning) while the hero is in its detector, immovable otherwise, both switched at
//   the end of the frame; its speed loses 10 % a step and never passes 5, and bounces off "mur".
// - `carton_pixel`, `Puce_composant_pixel`, `Puce_composant_pixel2`: what the carriers, the
//   unpacker and the welder act on. Components here do not expire.
// - `carton_pixel_ouvert` (inner drawing `Vide`): a chip walking in loads it; an empty carrier
//   touching it loaded takes it.
// - `Puce_pixel` (antenna `Antenne`): walks at the hero while he is in its antenna, else wanders.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Trappe_Carton_pixel : public Node2D {
    MIR_CLASS(Trappe_Carton_pixel, Node2D)
public:
    static constexpr Vector2 kCartonAt{0, 22};
    bool active = false;
    bool detecteur_presence = false;

    void _create_carton();
    void start();
    void stop();
    void _on_Detecteur_body_entered(Node* body);
    void _on_Detecteur_body_exited(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    RandomNumberGenerator rng_;
};

class Caisse_pixel : public RigidBody2D {
    MIR_CLASS(Caisse_pixel, RigidBody2D)
public:
    double max_speed = 5;
    double vfriction = 0.1;

    void _on_Detecteur_body_entered(Node* body);
    void _on_Detecteur_body_exited(Node* body);
    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;

private:
    Vector2 last_velocity_;
};

// A closed carton or a component: nothing of its own but its drawing order.
class PixelThing : public Area2D {
    MIR_CLASS(PixelThing, Area2D)
public:
    void TimerStart() {}
    void process(double dt) override;
};

class carton_pixel_ouvert : public Area2D {
    MIR_CLASS(carton_pixel_ouvert, Area2D)
public:
    bool puce_chargee = false;
    void _on_body_entered(Node* body);
    void ready() override;
    void process(double dt) override;
};

class Puce_pixel : public KinematicBody2D {
    MIR_CLASS(Puce_pixel, KinematicBody2D)
public:
    static constexpr double kWalkChance = 0.3;
    static constexpr double kPauseChance = 0.1;
    double speed = 15;
    Vector2 direction{1, 0};
    bool is_pursuing = false;

    void _on_Antenne_body_entered(Node* body);
    void _on_Antenne_body_exited(Node* body);
    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    bool against_wall_ = false;
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
