// The driverless car (scene "Mob/Voiture", groups "voiture" and "voiture_ennemis"): a rigid body
// driven by torque impulses on its own two wheels `Roue` and `Roue2` (pinned children of group
// "roue_mob"). It keeps speeding up by its gear factor, is braked above `vitesse_max`, turns
// about at obstacles and when stuck, rights itself on its roof or side, puffs exhaust while on
// screen, and runs over what it touches. Past 310 px/s it turns red and its danger zone runs
// bodies over too; the switch in either way takes one `TimerAccident` period.
//
// A car touches nothing but its own wheels and timers: two cars in one level never drive each
// other, and removing one leaves the other and the level's timers alone. `stop()` halts it (the
// pump zones, the activation zones) and `start()` undoes that.
//
// Scene parts: `Roue`, `Roue2`, the sprites `Voiture` (with `ZeruzudodProfil` under it),
// `Voiture2`, `Voiture3` (the red overlay) and `VoitureVitre`, the rays `RayAvant` (along the
// travel) and `RayToit1` to `RayToit3` (the roof), the area `ZoneDanger`, the timers `TimerPot`,
// `TimerAccident` (made when missing), `TimerDemiTour` and `Timer_pause_apres_accident`, the
// sounds `SonMoteur` (looping) and `SonDerape`, the `VisibilityNotifier2D` and the `Tween`.
#pragma once

#include <vector>

#include "engine/physics/physics_body_2d.h"

namespace mir {
class Timer;
}

namespace mir::game {

class Voiture : public RigidBody2D {
    MIR_CLASS(Voiture, RigidBody2D)
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr double kDangerSpeed = 310;
    static constexpr double kSmokeSpeed = 100;
    static constexpr Vector2 kPuffOffset{40, 10};
    static constexpr Vector2 kRightingKick{0, -2000};

    double vitesse = 30;
    double vitesse_max = 230;
    double boite_vitesse = 1.1;
    double taux_acceleration = 1.01;
    double vitesse_minimale = 0.1;
    double puissance_frein = 70;
    int64_t sens = 1;
    bool a_conducteur = true;
    bool stop_ = false;
    bool demi_tour = false;
    bool rouge_active = false;
    bool should_disable_collision_shape = true;
    std::vector<NodeRef> roues;
    double stationary_timer = 2.0;
    double stationary_threshold = 3.0;
    double stationary_speed_threshold = 0.1;
    Vector2 previous_position;
    double flip_check_timer = 0;
    double flip_check_threshold = 2.0;
    bool playing_son_1 = false;
    bool playing_son_2 = false;
    bool visible_enabler = false;

    Voiture();

    void set_sens(int64_t nouveau_sens);
    void stop();
    void start();
    void lets_go();
    void supprimer_voiture();

    // Mean absolute angular velocity of the wheels still there (the divisor counts every entry).
    double mean_wheel_speed() const;
    bool danger_on() const { return danger_on_; }
    // Whether it lies on its roof now (a roof ray touching, tilted 120 degrees or more).
    bool on_its_back();

    void _on_TimerAccident_timeout();
    void _on_TimerDemiTour_timeout();
    void _on_SonDerape_finished();
    void _on_VoitureMob_body_entered(Node* body);
    void _on_ZoneDanger_body_entered(Node* body);
    void _on_VisibilityNotifier2D_screen_entered() { visible_enabler = true; }
    void _on_VisibilityNotifier2D_screen_exited() { visible_enabler = false; }

    void ready() override;
    void physics_process(double dt) override;

private:
    Timer* timer(const char* name) const;
    bool idle(const char* name) const;
    void start_timer(const char* name);
    void face(int64_t side);
    void turn_about();
    void set_danger(bool on);
    void right_itself();
    void puff();
    void run_over(Node* body);
    void start_engine_once();
    std::vector<RigidBody2D*> wheels() const;

    bool sens_given_ = false;
    bool danger_on_ = false;
};

}  // namespace mir::game
