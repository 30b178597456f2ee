// The tyre (scene "Mob/Pneu"): a kinematic body in one of four states. A loose tyre (PNEU)
// bounces like a thrown object; a guard (GARDE) idles or rolls to and fro 2 px a frame; a chaser
// (CHASSE) rolls toward the hero in its zone `ZoneChasse`; a ball (BALLE), which the hero makes of
// it by touching its head `ZoneTete`, rolls on faster and faster and bounces, and stays a ball.
// Whatever falls onto its landing zone `Balle` (the hero, a barrel) throws it up by 490 px/s and
// the hero gets a forced jump, in every state.
//
// The vertical speed a guard or a chaser gathers (neither moves by it) is dropped when it turns
// into a ball or a loose tyre, so a long guard does not make a ball that bounces sky-high.
//
// Scene parts: the `Sprite` (mirrored = facing right), the `AnimationTree` ("idle", "roule",
// "impact", "balle", "balle_roule", "balle_vol"; it leaves "impact" by itself), `TimerGarde`,
// the rest timer `TimerRepos`, the sounds `SonRebond` and `Son2`, and the three areas.
#pragma once

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Pneu : public KinematicBody2D {
    MIR_CLASS(Pneu, KinematicBody2D)
public:
    enum Etat : int64_t { CHASSE, GARDE, BALLE, PNEU };
    static constexpr double kPushUp = 7;  // times pushForce: what a landing throws it up by

    int64_t state = PNEU;
    double speed = 10;
    double gravity = 600;
    Vector2 velocity;
    Vector2 direction{1, 0};
    NodeRef player_reference;
    double screen_width = 640, screen_height = 460, vertical_threshold = 500;
    double initial_ball_speed = 2, max_ball_speed = 10, acceleration = 0.5;
    double current_ball_speed = 2;
    double friction = 0.9;
    double pushForce = 70;
    bool is_on_ground = false;
    double min_trigger_speed = 20, sound_trigger_velocity = 20, sound_repeat_threshold = 0.3;
    double last_sound_time = -1e9;  // ms of the tyre's own clock
    double min_pitch = 0.7, max_pitch = 1.5;
    bool impact = false;
    Vector2 previous_position;
    bool idloupa = false;

    void pousser(Vector2 push);
    // Enters a state; a guard or a chaser turning into a ball or a loose tyre drops its vertical speed.
    void set_state(int64_t s);
    RandomNumberGenerator& rng() { return rng_; }

    void _on_ZoneChasse_body_entered(Node* body);
    void _on_ZoneChasse_body_exited(Node* body);
    void _on_ZoneTete_body_entered(Node* body);
    void _on_Balle_body_entered(Node* body);
    void _on_sound_finished() { impact = false; }
    void _on_TimerGarde_timeout();
    void _on_TimerRepos_timeout();

    void ready() override;
    void physics_process(double dt) override;

private:
    bool wall_probe();
    // Moves by velocity * dt, bouncing off what it meets; true on a floor bounce.
    bool collision_move(double dt);
    bool sound_allowed() const;
    void bounce_sound(double pitch);
    void travel(const char* anim);
    void ball_step(double dt);
    RandomNumberGenerator rng_;
    double clock_ms_ = 0;
};

}  // namespace mir::game
