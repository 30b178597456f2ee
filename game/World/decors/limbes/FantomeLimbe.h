// The limbo creatures. The ghost ("World/decors/limbes/FantomeLimbe") waits until the hero enters
// its area `Zone`, then moves for good: every physics frame it plays "avance", slides sideways at
// `speed` (−100 px/s at first: leftward) and, while `speed` ≤ 210, adds 0.1 to it, so it slows to
// a stop after about 1,000 frames, turns right and keeps just over 210 px/s.
//
// The monsters ("World/decors/limbes/Monstres_limbes") move right every physics frame at `speed`
// (100 px/s at first), gathering 0.2 a frame up to 220 while no hero is in `Zone_Player`; with one
// there they lose 1 a frame from 200 up, 0.7 from 180 to 199, and keep a speed strictly between
// 199 and 200 or below 180.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class FantomeLimbe : public KinematicBody2D {
    MIR_CLASS(FantomeLimbe, KinematicBody2D)
public:
    static constexpr double kTopSpeed = 210;
    static constexpr double kGain = 0.1;

    bool en_mouvement = false;
    double speed = -100;

    void _on_Zone_body_entered(Node* body);
    void ready() override;
    void physics_process(double dt) override;
};

class Monstres_limbes : public KinematicBody2D {
    MIR_CLASS(Monstres_limbes, KinematicBody2D)
public:
    double speed = 100;
    bool player_detect = false;

    // One frame's change of speed.
    static double next_speed(double speed, bool hero_near);

    void _on_Zone_Player_body_entered(Node* body);
    void _on_Zone_Player_body_exited(Node* body);
    void ready() override;
    void physics_process(double dt) override;
};

}  // namespace mir::game
