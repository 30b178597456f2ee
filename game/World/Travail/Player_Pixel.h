// The hero's avatar on the work level: a small top-down worker (kinematic body in "player").
//
// "action" grunts ("grogne_face"; the grunt zone `ZOne_Grogne` gives a quarter turn to the
// carriers that enter it in that step); "jump" shows a coin ("piece"), buys a pill when the
// pill machine is in the money zone `ZOne_Tune` ("cachet"), or shows empty pockets ("fauche")
// without pieces. It walks at `speed` up and down, twice that sideways and 1.5 times along a
// diagonal. The piece counter `ecran` (label `ecran/Label`) keeps its size on screen whatever the
// camera's zoom. A pill makes it blink yellow for 3.3 s; then `Timer_speed` takes the speed back
// down by steps of / 1.3 until it is under 24.
//
// Scene parts: the sprite layers `Sprite` and `Sprite2` (AnimatedSprite, always the same
// animation), `Camera2D`, timers `TimerPas`, `TimerIdle`, `Timer_speed`, sounds `SonPas`, `SonGeste`.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Player_Pixel : public KinematicBody2D {
    MIR_CLASS(Player_Pixel, KinematicBody2D)
public:
    static constexpr int kBlinks = 33;
    static constexpr double kBlinkHalf = 0.05;
    static constexpr double kDefaultSpeed = 20;

    double speed = kDefaultSpeed;  // px/s; a scene's 0 or less falls back to it
    Vector2 velocity;
    bool action = false;
    bool machine_a_cachet_proche = false;

    // The velocity the inputs (-1, 0 or +1 on each axis) ask for at `speed`.
    Vector2 wanted_velocity(Vector2 input) const;

    void update_nombre_piece();
    void Cachet();
    bool is_player() const { return true; }
    void start(Vector2 pos);
    void initialize(Vector2 pos);
    void _on_grunt(Node* body);
    void _on_ZOne_Tune_area_entered(Node* area);
    void _on_ZOne_Tune_area_exited(Node* area);
    void _on_Sprite_animation_finished();
    void _on_Timer_speed_timeout();

    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    void play(const std::string& anim);
    void mirror(bool left);
    void set_grunting(bool on);
    void blink(int left, bool yellow);
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
