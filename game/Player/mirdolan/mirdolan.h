// The two top-down test bodies of "Player/mirdolan": kinematic bodies steered by the platform's
// interface directions ("ui_right", "ui_left", "ui_down", "ui_up"), normalised and times `speed`,
// sliding with no floor.
//
// - `mirdolan`: holding "arrose" sets the watering flag, which nothing clears, so the body stops
//   for good. A body entering its area `Zone` plays "roundup", emits `hit` and switches the body's
//   shape off at the end of the frame; `start(pos)` puts it back, shown, with its shape on.
// - `mirdolan_anime`: the same with a target (`set_player`) and its animations: "space" jumps
//   ("saute") and "arrose" waters ("arrose", which blocks the directions), each flag holding for
//   a while after the key is let go; otherwise "monte", "marche" (mirrored by the direction),
//   "descend", and standing "attend" from 0.2 s and "endormi" from 9 s.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class mirdolan : public KinematicBody2D {
    MIR_CLASS(mirdolan, KinematicBody2D)
public:
    double speed = 200;
    bool arrose = false;  // watering: the directions are not read
    Vector2 velocity;

    void start(Vector2 pos);
    void _on_Zone_body_entered(Node* body);

    void ready() override;
    void physics_process(double dt) override;

protected:
    Vector2 direction() const;
    void mirror(bool left);
    virtual void keys_step(double dt);
    virtual void look_step(double) { mirror(velocity.x < 0); }
};

class mirdolan_anime : public mirdolan {
    MIR_CLASS(mirdolan_anime, mirdolan)
public:
    static constexpr double kJumpHold = 0.17;
    static constexpr double kWaterHold = 0.9;
    static constexpr double kWaitFrom = 0.2;
    static constexpr double kSleepFrom = 9.0;

    NodeRef player;
    bool saute = false;
    double since_space = 1e9, since_arrose = 1e9, standing = 0;

    void set_player(Node* target) { player = NodeRef(target); }

protected:
    void keys_step(double dt) override;
    void look_step(double dt) override;
};

}  // namespace mir::game
