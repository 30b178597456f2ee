// The limbo body (scene "Player/Player_entite"): a bare platform body on the hero's movement core
// (game/Player/HeroCore.h) with walking, the jump with coyote time, buffer and double jump,
// climbing, gliding in the wind, gravity areas, boosts, forced jumps, teleports and the camera
// shake, and nothing else: no items, looks, damage forms or vehicles. Its one way out is
// `death()`, which restarts the level.
//
// What differs from the hero: speed 250 and climbing at 150; every descent is `Fall`, so it climbs
// and glides as soon as it falls; "up" jumps while standing against a wall and "down" while
// gravity points up; a landing from a fall plays its sound, shakes fully and raises dust; the
// jump squashes `mird_entite` and the fall stretches it; the label `Label` shows the state. The
// limbo's hands and speed portal change the speed for 2 s (`SpeedTimer`); effects that overlap
// multiply and restart the 2 s, and the end restores the speed from before the first.
#pragma once

#include "engine/os/random.h"
#include "game/Player/HeroCore.h"

namespace mir::game {

class Player_entite : public HeroCore {
    MIR_CLASS(Player_entite, HeroCore)
public:
    enum STATES : int64_t { Idle, Walk, Jump, Fall, Climb, Glide };
    static constexpr double kSpeedEffectTime = 2.0;
    static constexpr const char* kStateNames[] = {"Idle", "Walk", "Jump", "Fall", "Climb", "Glide"};

    Player_entite();

    double randomStrength = 20.0;
    double shakeFade = 5.0;
    double shake_strength = 0;
    double original_speed = 250;

    void slow_down_player() { speed_effect(0.5); }
    void Speed_player() { speed_effect(1.5); }
    void _on_SpeedTimer_timeout() { speed = original_speed; }
    void apply_shake() { shake_strength = randomStrength; }
    void apply_mini_shake() { shake_strength = 0.2 * randomStrength; }

    void ready() override;
    void _on_TimerPetrole_timeout() override {}
    void recovery() override {}
    void respawn() override {}
    void action_end() override {}

protected:
    bool input_step_start(Input& i) override;
    bool other_take_off_press(Input& i) const override;
    void start_item_action() override {}
    double glide_gravity() const override { return fall_gravity / 20.0; }
    void frame_start_steps(double dt) override;
    void animation_choice() override;
    void dead_frame() override {}
    void look_from_item() override {}
    void landed() override;
    void damage_checks() override {}
    void footsteps() override;

private:
    void speed_effect(double factor);
    void play(const char* anim);
    void squash_step();
    void dust();

    RandomNumberGenerator rng_;
    bool springing_back_ = false;
};

}  // namespace mir::game
