// What the hero's bicycles and cars share: a rigid frame on driven wheel bodies, the gear factor
// that multiplies the drive, the wheel tether, the speed measure, the camera they take from the
// hero, the hero they make again on getting off, and the item pads' refresh.
//
// Angular velocities are in radians per second, positive clockwise on screen; drive impulses are
// scaled by the physics step, while the constants, the gear growth and the brake are per physics
// frame at 60 frames per second. A wheel freed by something else is skipped by every loop. A
// parked vehicle may sleep (it costs nothing then); driving wakes it.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics_body_2d.h"

namespace mir {
class Input;
class Timer;
}  // namespace mir

namespace mir::game {

class VehicleCore : public RigidBody2D {
    MIR_CLASS(VehicleCore, RigidBody2D)
public:
    static constexpr double kStep = 1.0 / 60.0;

    std::vector<NodeRef> roues;
    std::vector<Vector2> initial_positions;
    double vitesse = 0;
    double vitesse_max = 0;
    double boite_vitesse = 1.0;
    double acceleration_rate = 1.0;
    double brake_power = 0.9;
    bool ya_ti_un_pilote = false;
    bool demi_tour = false;
    bool jump_avant = false, jump_arriere = false;

    // Mean of the wheels' absolute angular velocities; 0 without wheels.
    double calculate_vehicle_speed() const;

    void _on_TimerDerape_timeout() { demi_tour = false; }

protected:
    Input* in() const;
    bool held(const char* action) const;
    bool pressed(const char* action) const;
    bool released(const char* action) const;
    Timer* timer(const char* name) const;
    bool running(const char* name) const;
    void start_timer(const char* name);

    // Takes the wheels: the members of `group` among the children (`own_children`) or anywhere in
    // the scene, recording each one's position relative to its parent.
    void take_wheels(const char* group, bool own_children, bool damp);
    // Each wheel whose angular velocity is on the near side of `limit` (below a positive limit,
    // above a negative one) gets `impulse`. True when any wheel got it.
    bool drive(double limit, double impulse);
    // Puts each wheel that drifted further than `max` from its recorded position back at `max`.
    void tether(double max);
    void clamp_gear();
    // A parked vehicle sleeps; a driven one keeps its frame and wheels awake.
    void wake();

    // ---- scene children by name ----
    void play_anim(const std::string& anim);
    void set_anim_speed(double s);
    void sound_play(const char* name);
    void sound_stop(const char* name);
    bool sound_playing(const char* name) const;
    void sound_pitch(const char* name, double pitch);
    // The named players start again each time they finish.
    void loop_sounds(std::initializer_list<const char*> names);
    void show_child(const char* name, bool shown);
    void take_camera();
    void release_camera();

    // A new hero from "Player/Player" at this vehicle's position plus `offset`, added to the
    // vehicle's parent at once or at the end of the frame. `crashed`: thrown off before he is in
    // the level. `ignore_me`: his vehicle detector passes this vehicle by until he has left it.
    Node* make_hero(Vector2 offset, bool at_once, bool crashed, bool ignore_me);
    // Every item pad restyles itself and re-reads the modes.
    void refresh_pads();
    // Starts `TimerEjecte` and refreshes the pads, unless it runs already.
    void eject_timer_and_pads();
    void set_vehicle_mode(bool on);
};

}  // namespace mir::game
