// The running brain ("Mob/Cerveau"): a brain on legs that runs through factory 7 (leftward at
// first), climbs a wall on its right by ever higher jumps (33, 67, 97 and 130 px) and turns about
// with a hop at the fifth try, or at once at a wall on its left; it drips white stains on the
// floor. The hero steers it: entering `ZOneRetourne` turns it about, standing in `ZOneSpeed`
// speeds it up (10 px/s a frame, up to 300; it slows the same way to 20). On reaching the giant
// pig robot it wakes it one step (`Activate()`) and is gone; fire removes it too.
//
// Scene parts: the AnimatedSprite `Sprite` ("default", "saute"), the floor rays `RaySol1` and
// `RaySol2`, the drip particles `Goutte`, the sounds `Son1` (jump), `Son2` (stain), `Son3` and
// `Son4` (the feet), the timers `Timerbloque`, `TimerBufferSaut` and `TimerDegouline`, and the
// areas `ZOneRetourne`, `ZOneSpeed` and `Zone_Tache`.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Cerveau : public KinematicBody2D {
    MIR_CLASS(Cerveau, KinematicBody2D)
public:
    static constexpr int64_t MIN_SPEED = 20, MAX_SPEED = 300, SPEED_STEP = 10, TURN_SPEED = 100;
    static constexpr double TURN_HOP = 67;

    int64_t speed = MIN_SPEED;
    int64_t gravity = 800;
    Vector2 velocity;
    Vector2 direction{1, 0};
    bool acceleration = false;
    bool is_jumping = false;
    int64_t jump_attempts = 0;
    int64_t max_jump_attempts = 5;
    double jump_cooldown = 0.5;
    double time_since_last_jump = 0;

    // The height of the next climbing jump for a count of tries, and its take-off speed.
    static double jump_height(int64_t attempts);
    double take_off(double height) const;

    void ready() override;
    void physics_process(double dt) override;

    void feu();
    void jump();
    void Inversion();

    void _on_ZOneRetourne_body_entered(Node* body);
    void _on_ZOneSpeed_body_entered(Node* body);
    void _on_ZOneSpeed_body_exited(Node* body);
    void _on_Zone_Tache_body_entered(Node* body);
    void _on_Zone_Tache_area_entered(Node* area);
    void _on_TimerBufferSaut_timeout() { jump_attempts = 0; }
    void _on_TimerDegouline_timeout();
    void _on_feet_finished();

    // The sprite's speed scale while running: whole steps of the speed.
    double sprite_speed() const;

private:
    void movement(double dt);
    void turn_about();
    void hop(double height);
    void stain(bool deferred);
    bool blocked() const;
    bool both_rays() const;
    void start_feet();
    void set_sprite(const char* anim, double speed_scale);
    void start_timer(const char* name);
};

}  // namespace mir::game
