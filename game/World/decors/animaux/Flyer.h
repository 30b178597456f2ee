// The steering shared by the decor flyers (bees, hornets, goldfish, flies, the wall spider) and
// the death fly: a heading blended toward a random target, a fresh random heading every so
// often, and a sound chooser over four sound players "Son1" to "Son4".
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/child_ref.h"

namespace mir {
class AnimatedSprite;
}

namespace mir::game {

class Flyer : public KinematicBody2D {
    MIR_CLASS(Flyer, KinematicBody2D)
public:
    enum FlyStates : int64_t { Flying, Idle, Agitated, Evasive, ZigZag, Circular, Escaping };
    enum class Facing { MirrorRight, MirrorLeft, Compass, Rotate, None };
    enum class Chooser { None, A, B };

    static constexpr double MIN_DIR_CHANGE = 15.0;  // degrees

    int64_t state = Flying;
    Vector2 velocity;
    Vector2 direction{1, 0};
    Vector2 new_direction{1, 0};
    int64_t frames_since_change = 0;
    double max_speed = 200, max_agitated_speed = 300, max_evasive_speed = 300;

    // Per species; the defaults are the common flight, and each species sets what differs.
    int64_t speed_change_freq = 30;
    double new_target_chance = 0.3;
    double contact_chance = 0.2;
    double random_range = 800;
    Facing facing = Facing::MirrorRight;
    Chooser chooser = Chooser::None;
    const char* flight_anim = "vol";

    Vector2 pick_random_direction();
    // One steering step of the wandering flyers.
    void update_direction();
    // Picks and plays one of the four sounds.
    void choose_sound();
    RandomNumberGenerator& rng() { return rng_; }

    void ready() override;
    void physics_process(double dt) override;

protected:
    void play_anim(const char* name);
    void face();
    RandomNumberGenerator rng_;

private:
    ChildRef<AnimatedSprite> sprite_{"AnimatedSprite"};  // read every tick
};

}  // namespace mir::game
