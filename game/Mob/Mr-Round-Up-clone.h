// The test walker (scene "Mob/Mr-Round-Up-clone"): walks at 200 px/s, turns at walls once its
// "rotation" has played, and now and then turns on its own (one walk animation in ten). An
// animation it starts blocks the next until its AnimationPlayer reports the end.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class MrRoundUpClone : public KinematicBody2D {
    MIR_CLASS(MrRoundUpClone, KinematicBody2D)
public:
    static constexpr double GRAVITY = 800;
    static constexpr double SPEED = 200;
    static constexpr double DIRECTION_CHANGE_PROBABILITY = 0.1;

    Vector2 velocity;
    int64_t direction = 1;
    bool animation_en_cours = false;

    RandomNumberGenerator& rng() { return rng_; }
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;
    void physics_process(double dt) override;

private:
    void turn();
    void play(const char* anim);
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
