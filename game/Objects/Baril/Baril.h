// The barrels of the factory levels.
//
// `Baril` rolls under its own physics: gravity 500, a bounce keeping 90 % of the speed at each
// impact, a turn of 0.1 radian per pixel travelled, 0.95 of its horizontal speed kept each frame;
// the hand pushes it through `velocity`. Ground impacts above 20 px/s sound `Son_Impact` (at
// most every 0.2 s, pitch from the vertical speed); while it is nearly still and the sound
// plays, the end of its frame step waits for the sound (one such wait at a time). Bodies of
// "map" in its `Detecteur` raise its dust `Particules`.
//
// `Baril_V2` and `Baril_Lapiwifi` are rigid bodies whose bounce the hand (`ouvre_porte()`), the
// umbrella (`coup_parapluie()`) and bodies of "rebond_activator" in the detector `Detecteur`
// switch on and off, with upward kicks; the capsule barrel keeps its sprite `Sprite` upright,
// plays "saute"/"pause" on `AnimationPlayer`, refuses the verbs while its `TimerCooldown` runs,
// and stops at the level's `Stop()`. `Baril_mini` is a short-lived prop: its `Timer` or water
// frees it.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Baril : public KinematicBody2D {
    MIR_CLASS(Baril, KinematicBody2D)
public:
    Vector2 velocity;
    double gravity = 500;
    double friction = 0.9;
    double max_rotation_speed = 0.1;
    double min_trigger_speed = 10;
    double sound_trigger_velocity = 20;
    double stop_sound_threshold = 5;
    double sound_repeat_threshold = 0.2;
    int64_t last_sound_time = 0;
    double pushForce = 50;
    Vector2 previous_position;
    bool is_on_ground = false;

    void pousser(Vector2 direction);
    void _on_Detecteur_body_entered(Node* body);
    void _on_Detecteur_body_exited(Node* body);
    void ready() override;
    void physics_process(double dt) override;

    // The impact sound's pitch for a vertical speed after the bounce.
    static double impact_pitch(double vy);
    // A step waits for the impact sound; frames that found one waiting already.
    bool waiting() const { return waiting_; }
    int skipped_waits() const { return skipped_waits_; }

private:
    void finish_step();
    bool waiting_ = false;
    int skipped_waits_ = 0;
};

struct BouncingKind {
    bool lapiwifi = false;
};

class BouncingBarrel : public RigidBody2D {
    MIR_CLASS(BouncingBarrel, RigidBody2D)
public:
    explicit BouncingBarrel(const BouncingKind& k) : kind(k) {}
    const BouncingKind& kind;
    bool bounce_active = false;
    double bounciness = 0.8;
    int64_t last_sound_time = 0;
    static constexpr Vector2 impulse_force{0, -500};
    static constexpr Vector2 impulse_force2{0, -10000};

    void ouvre_porte();
    void coup_parapluie();
    void Stop();
    void update_bounce_state();
    void _on_Detecteur_body_entered(Node* body);
    void _on_Detecteur_body_exited(Node* body);
    void _on_Detecteur_area_entered(Node* area);
    void _on_Detecteur2_area_entered(Node* area);
    void _on_Detecteur2_exited(Node* n);
    void _on_TimerCooldown_timeout();

    void ready() override;
    void physics_process(double dt) override;

private:
    void set_bouncing(bool on);
    bool cooling() const;
    void anim(const char* name);
    void impact_sound();
};

class Baril_mini : public KinematicBody2D {
    MIR_CLASS(Baril_mini, KinematicBody2D)
public:
    void in_water() { queue_free(); }
    void ready() override;
};

}  // namespace mir::game
