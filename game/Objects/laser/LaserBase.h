// The three lasers share this body and differ by a row of `kVariants` (`laser`, the moving shot;
// `laser_fix`, the turret laser; `laser_lapiwifi`, the on-screen laser).
//
// A laser sets the screen's glow intensity when it is made. The hero (group "player") entering
// its area `Area2D` hears the hit `SonImpact`, is blinded (`aveugle()`), and the screen flashes:
// glow intensity and bloom jump and the bloom then decays by 0.99 a physics frame down to 0.1,
// then 0. A rider of the variant's group gets `accident_de_la_route()`. While no decay runs, the
// moving and turret lasers vanish when either ray (`RayCast1`, `RayCast2`) touches something. At
// the end of `Timer` the laser hides, the glow goes back to intensity 1 and bloom 0, and it is
// freed. Its looping sound is `Son`. The beam `RaderackLaser` carries the texture
// `run_emission_texture1` under "emission_teture".
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

struct LaserVariant {
    bool moves;                 // 650 px/s along `direction`, with a gravity of 20 px/s²
    bool turns;                 // plays "rota"
    double intensity_at_start;  // glow intensity when made
    bool timer_at_start;        // else the timer starts on hitting the hero
    bool removed_by_rays;
    const char* rider_group;  // gets accident_de_la_route()
    double hit_intensity, hit_bloom;
    bool armed_on_screen_only;  // armed (`actif`) only while on screen
};

// The screen's glow, written by the lasers when the screen has environment settings.
namespace glow {
void set(Node* from, double intensity);
void set(Node* from, double intensity, double bloom);
// One physics frame of decay: the bloom above 0.1 is multiplied by 0.99; at 0.1 or below it
// becomes 0. False once the decay is over (or there is no environment).
bool decay(Node* from);
}  // namespace glow

class LaserBase : public KinematicBody2D {
    MIR_CLASS(LaserBase, KinematicBody2D)
public:
    enum Kind { Moving = 0, Turret = 1, OnScreen = 2 };
    static const LaserVariant kVariants[3];

    double speed = 650;
    double gravity = 20;
    Vector2 velocity;
    Vector2 direction{1, 0};
    bool debloom = false;
    bool actif = false;
    std::string run_emission_texture1;

    const LaserVariant& variant() const { return kVariants[kind_]; }
    bool armed() const { return !variant().armed_on_screen_only || actif; }

    void ready() override;
    void physics_process(double dt) override;
    void _on_Area2D_body_entered(Node* body);
    void _on_Timer_timeout();
    void _on_Son_finished();
    void _on_Notifier_screen_entered();
    void _on_Notifier_screen_exited();

protected:
    explicit LaserBase(Kind k) : kind_(k) {}
    LaserBase() = default;
    void set_texture_parameter();
    void vanish();
    Kind kind_ = Moving;
};

}  // namespace mir::game
