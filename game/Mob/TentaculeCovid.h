// The virus tentacle (scene "Mob/TentaculeCovid"): out from the start; it draws back ("rentree")
// when a body comes into its area `Collision` and comes out again ("ouvert") when one leaves,
// its sound `Son` at a new pitch each time it comes out.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class TentaculeCovid : public KinematicBody2D {
    MIR_CLASS(TentaculeCovid, KinematicBody2D)
public:
    static constexpr double min_pitch = 0.6, max_pitch = 3;
    bool tentacule_sorti = true;

    void _on_Collision_body_entered(Node* body);
    void _on_Collision_body_exited(Node* body);
    RandomNumberGenerator& rng() { return rng_; }
    void ready() override;

private:
    void new_pitch();
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
