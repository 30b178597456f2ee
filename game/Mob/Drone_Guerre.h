// The war drones (scenes "Mob/Drone_Guerre", "Mob/Drone_Lapiwifi"; the brain drone
// "Mob/Drone_Guerre_cerveau" builds on the same base): flying bodies that patrol, lock on to the
// hero entering `Zone_Follow`, hover above him and fire bursts of drone bullets on `TimerTir`,
// half aimed at him and half at where he is going. The red, orange and yellow waves give a disco
// pause (`Timer_Bug`) that takes the thrown cassette back; water short-circuits a drone, which
// then drifts and explodes at its next crash contact. Touching one electrocutes the hero.
//
// Scene parts: the areas `Zone_Follow`, `ZOneRetourne`, `zone_electrik`, `zone_crash`; the timers
// `TimerTir`, `Timer_Bug`, `Timer_colision`; the AnimationPlayer `AnimationPlayer` ("idle",
// "deplace", "tir", "idle_disco", "court_circuit", "explosion"); the lights `Lumiere`
// ("trouve", "cherche", "stop", "disco") and `Flash` ("flash", "disco"), each with its own
// AnimationPlayer; the sounds `Son_Vol` (the hum), `Son_Tir` and `Son_Disco`.
#pragma once

#include <string>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"
#include "game/common/node_util.h"

namespace mir::game {

// What differs between the drones that share the base.
struct DroneVariant {
    double speed;            // flight speed, px/s
    double reload;           // upper bound of the wait between bursts, s
    bool starts_hum = true;  // the brain drone's hum is left to its scene
};

class DroneBase : public KinematicBody2D {
    MIR_CLASS(DroneBase, KinematicBody2D)
public:
    static constexpr double kShotOffsetY = 12;
    static constexpr double kPredictAhead = 1.0;  // s of the hero's velocity
    static constexpr double kPredictSpread = 50;

    double speed = 165;
    int64_t nombre_de_tir = 9;
    double Temps_recharge = 15;
    double shoot_cooldown = 0.2;
    int64_t total_shots = 9;
    double shoot_sequence_timer = 0;
    bool shooting = false;
    NodeRef player;
    double FOLLOW_HEIGHT = 0;
    bool attaque = true;
    bool drone_casse = false;
    bool drone_explose = false;
    Vector2 velocity;

    DroneBase() : DroneBase(DroneVariant{165, 15}) {}
    // Entry points.
    void electricite();
    void wave();  // red, orange and yellow
    void boom();

    // Signal handlers.
    void _on_TimerTir_timeout();
    void _on_Timer_Bug_timeout();
    void _on_zone_electrik_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_Lumiere_animation_finished(const std::string& anim);
    void _on_Son_Disco_finished();
    void _on_Son_Vol_finished();

    // The shot the burst step fires (nothing when broken or not locked on).
    void shoot();
    // Each frame of a burst.
    void burst_step(double dt);
    void start_burst();
    // Bullets fired so far (all drones).
    static int64_t shots_fired();

    RandomNumberGenerator& rng() { return rng_; }
    void ready() override;

protected:
    explicit DroneBase(const DroneVariant& v);
    Node2D* locked() const;
    void lose_target();
    // The first wait after a lock-on, when `TimerTir` is idle.
    void arm_first_wait();
    // False when the scene has no such animation.
    bool play(const char* anim);
    void light(const char* light, const char* anim);
    virtual void explode_on_crash();
    virtual void on_disco_end() {}
    RandomNumberGenerator rng_;
    DroneVariant variant_;

private:
    util::KeptAnimation anim_{"AnimationPlayer"};  // played every tick
};

class Drone_Guerre : public DroneBase {
    MIR_CLASS(Drone_Guerre, DroneBase)
public:
    static constexpr double kDeadZone = 40;       // px around the hover point
    static constexpr double kStill = 0.5;         // px/s at or below which it counts as still
    static constexpr double kHeadingTime = 2.0;   // s a heading lasts
    static constexpr double kBrokenFactor = 0.3;  // of `speed`, the broken flight
    static constexpr double kBobSpeed = 50;

    double FOLLOW_WEIGHT = 0;
    bool follow_player = false, random_movement = true;
    Vector2 random_direction;
    double direction_timer = 0;
    int64_t current_direction = 1;
    bool choix_random = false;
    int64_t nombre_choisi = 0;
    int64_t oscillate_direction = 1;
    Vector2 move_direction;
    double move_distance = 0, current_move_distance = 0;
    bool is_moving_randomly = false;

    Drone_Guerre() : Drone_Guerre(DroneVariant{165, 15}) {}
    void _on_Zone_Follow_body_entered(Node* body);
    void _on_Zone_Follow_body_exited(Node* body);
    void _on_ZOneRetourne_body_entered(Node* body);
    void _on_zone_crash_entered(Node* what);

    void ready() override;
    void process(double dt) override;

protected:
    explicit Drone_Guerre(const DroneVariant& v) : DroneBase(v) {}
    void patrol(double dt);
    void chase();
    void broken_flight(double dt);
    void face();
    void disco(double dt);
    void prepare_axis_move();
    void on_disco_end() override { choix_random = false; }
    bool last_move_touched_ = false;
};

class Drone_Lapiwifi : public Drone_Guerre {
    MIR_CLASS(Drone_Lapiwifi, Drone_Guerre)
public:
    Drone_Lapiwifi() : Drone_Guerre(DroneVariant{65, 25}) {}
};

}  // namespace mir::game
