// What the mask, the flying mask and the smiley share: a fixed world point to fly to (given once
// by the shooter through `set_target`; a moving target is not followed), `reflect` to send it
// back toward another point, and the push it gives the body it hits.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Projectile : public KinematicBody2D {
    MIR_CLASS(Projectile, KinematicBody2D)
public:
    bool is_reflected = false;
    bool has_target = false;
    Vector2 target_position;
    Vector2 velocity;
    // Only its length is used: the strength of the push.
    Vector2 impact_force;

    void set_target(Vector2 target) {
        target_position = target;
        has_target = true;
    }
    // Reflected, a new point, and turned to face it.
    void reflect(Vector2 new_target);
    // Along the axis the projectile moves on: right or left while it moves sideways at all, else
    // down or up; as long as `impact_force`.
    Vector2 push() const;

protected:
    // One step toward the target at `speed` pixels a second; the projectile is removed once it is
    // closer than a step. True when it was removed.
    bool fly(double speed, double dt);
    // What a returned projectile does to a body it meets: a phone enemy cracks, another smiley is
    // sent at the nearest hero. Nothing before it is returned.
    void returned_touch(Node* body);
};

}  // namespace mir::game
