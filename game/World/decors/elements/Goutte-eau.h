// The water drop ("World/decors/elements/Goutte-eau"): it hangs still for 0 to 3 s, then falls
// (70 px/s²) until an area of "sol" or "player", or a body of "sol", "player" or "ennemis", enters
// its area `Detection`: it lands ("sol"), splashing on the ground
// ("World/decors/elements/Goutte-eau-sol", under the scene root). Every body it meets gets
// `bug()`, `electricite()` and `soufleur_de_feu()` where answered (a burning head is put out).
// The end of any of its animations takes it back to its start ("goutte"); 0 to 3 s later its
// speed is set to 70 px/s downward. Each animation's start plays its drip `Son`, pitched 0.9 to
// 1.5 seven times in eight.
//
// The water splash ("World/decors/elements/Goutte-eau-sol") and the brain's white trace
// ("World/decors/elements/tace_blanche_sol") play "tache" and start their `Timer`; when it fires
// the white stain `TacheblancheSol` shows (the trace first goes if either ground ray `Rayon1`,
// `Rayon2` finds nothing); they go when an animation ends.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Goutte_eau : public KinematicBody2D {
    MIR_CLASS(Goutte_eau, KinematicBody2D)
public:
    static constexpr double kGravity = 70;
    static constexpr double kLongestWait = 3.0;

    Vector2 start_position;
    Vector2 velocity;
    bool landed = false;
    bool goutte_prete = false;

    void _on_Detection_body_entered(Node* body);
    void _on_Detection_area_entered(Node* area);
    void _on_AnimatedSprite_animation_finished();
    void ready() override;
    void physics_process(double dt) override;

private:
    void land(bool splash);
    void play(const char* anim);
    double hang_ = 0;      // seconds left hanging still at the start
    double restart_ = -1;  // seconds until the speed is set again; negative: none
    RandomNumberGenerator rng_;
};

class Goutte_eau_sol : public Node2D {
    MIR_CLASS(Goutte_eau_sol, Node2D)
public:
    void _on_Timer_timeout();
    void ready() override;

protected:
    virtual bool on_ground() { return true; }
};

class tace_blanche_sol : public Goutte_eau_sol {
    MIR_CLASS(tace_blanche_sol, Goutte_eau_sol)

protected:
    bool on_ground() override;
};

}  // namespace mir::game
