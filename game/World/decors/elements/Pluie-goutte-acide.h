// The acid rain drop (scene "World/decors/elements/Pluie-goutte-acide"): it falls from where it
// starts, lands on the ground, the hero or a robot ("sol", "player", "ennemis"), gives `acide()`
// to every body it touches that answers it, splashes on the ground
// ("World/decors/elements/Pluie-goutte-acide-sol") and starts again from the top after a wait of
// 0 to 7 s. The wait is counted on the level's own clock (physics time), so a replay repeats.
//
// Scene parts (optional): the area `Detection`, the AnimatedSprite `AnimatedSprite` ("goutte",
// "sol") and the drip sound `Son`.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Pluie_goutte_acide : public KinematicBody2D {
    MIR_CLASS(Pluie_goutte_acide, KinematicBody2D)
public:
    static constexpr double kGravity = 70;
    Vector2 start_position;
    Vector2 velocity;
    bool landed = false;
    bool goutte_prete = false;
    double wait = -1;       // seconds; negative: no wait running
    double wait_begun = 0;  // the clock when it began

    void _on_Detection_body_entered(Node* body);
    void _on_Detection_area_entered(Node* area);
    void _on_AnimatedSprite_animation_finished();
    void ready() override;
    void physics_process(double dt) override;

private:
    void land(bool splash);
    void draw_wait();
    void play(const char* anim);
    double clock_ = 0;
    RandomNumberGenerator rng_;
};

// The splash it leaves on the ground: plays "sol" and goes.
class Pluie_goutte_acide_sol : public Node2D {
    MIR_CLASS(Pluie_goutte_acide_sol, Node2D)
public:
    void ready() override;
};

}  // namespace mir::game
