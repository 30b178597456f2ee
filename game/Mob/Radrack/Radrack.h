// The radar sentries: walking robots nothing can hurt, that wander (right only), turn toward a
// hero entering their follow zone `ZoneFollow`, flash and fire a blinding laser
// ("Objects/laser/laser") now and then, and fire at what comes into their detection area
// `ZoneDetection`:
// - `Mob/Radrack/Radrack` beeps faster the nearer the hero is (every max(0.1, d / 1000) s) and
//   fires at a hero or vehicle that is more than 120 px from where it entered half a second
//   later: one running in is shot, one creeping in is spared;
// - `Mob/Radrack/Radrack_Patrouille` keeps within 200 px of where it was placed, does not beep,
//   and fires at once at whatever enters.
// Beams alternate between two muzzles (`tululu`) and are the sentry's own children.
//
// Scene parts: the `AnimatedSprite` ("marche", "stop", "flash"; mirrored = facing right), the
// repeating `IdleTimer`, the areas `ZoneDetection` and `ZoneFollow`, the sound `SonTir`; the
// plain sentry also has `TimerBip`, `TimerCheck` and `SonBip`.
#pragma once

#include <string>

#include "engine/os/random.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class RadarSentry : public KinematicBody2D {
    MIR_CLASS(RadarSentry, KinematicBody2D)
public:
    std::string run_emission_texture;
    std::string run_emission_texture1;
    double speed = 50;
    double gravity = 800;
    Vector2 velocity;
    bool bougeable = false;
    bool chasse = false;
    NodeRef player_reference;
    bool tululu = true;

    void laser();
    void follow_player();
    void handle_random_movement();
    bool facing_right() const;
    RandomNumberGenerator& rng() { return rng_; }

    void _on_IdleTimer_timeout();
    void _on_ZoneFollow_body_entered(Node* body);
    void _on_ZoneFollow_body_exited(Node* body);
    virtual void _on_ZoneDetection_body_entered(Node* body) {}

    void ready() override;
    void physics_process(double dt) override;

protected:
    // Stands, flashes and fires at the end of the frame.
    void flash_and_fire();
    void play(const char* anim);
    virtual double facing_threshold() const { return 5; }
    virtual void before_move() {}
    virtual bool falls_only_in_the_air() const { return true; }
    RandomNumberGenerator rng_;
};

class Radrack : public RadarSentry {
    MIR_CLASS(Radrack, RadarSentry)
public:
    static constexpr double TIMER_DURATION = 0.5;
    static constexpr double DISTANCE_LIMIT = 120.0;

    Vector2 initial_position;
    NodeRef target_body;

    void _on_TimerBip_timeout();
    void _on_TimerCheck_timeout();
    void _on_ZoneDetection_body_entered(Node* body) override;
    void ready() override;

protected:
    double facing_threshold() const override { return 5; }
    bool falls_only_in_the_air() const override { return true; }
};

class Radrack_Patrouille : public RadarSentry {
    MIR_CLASS(Radrack_Patrouille, RadarSentry)
public:
    static constexpr double kRange = 200;

    Vector2 initial_position;

    void _on_ZoneDetection_body_entered(Node* body) override;
    void ready() override;

protected:
    double facing_threshold() const override { return 0; }
    bool falls_only_in_the_air() const override { return false; }
    void before_move() override;
};

}  // namespace mir::game
