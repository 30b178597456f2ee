// The hero's cars: the handyman's small car `VoitureBricoltou` and the electric car
// `VoitureTesla`, each a row of `CarForm` on the vehicle core. A car never joins "player": while
// one is driven nothing is in that group, and the handyman's car is found by "bricoltou" (its
// scene's group). It accelerates by the gear factor, puffs exhaust with each gear change up,
// brakes, leans on "down" and skids when the direction turns. The hero made on getting off passes
// the car by until he has left it, so he does not board it again at once.
#pragma once

#include "game/Objects/Vehicules/VehicleCore.h"

namespace mir::game {

struct CarForm {
    double drive;                                // the drive torque factor
    double spin_limit;                           // rad/s
    double lean;                                 // the lean's torque factor (times the step)
    double pitch_base, pitch_span, pitch_speed;  // pitch = base + span * speed / pitch_speed
    bool tethered;                               // wheel damping at set-up and the 10 px tether
    bool double_press;                           // "right_item" presses gear down, two within 0.3 s brake hard
    bool can_jump;                               // "jump" jumps (else it gets off)
};

class Car : public VehicleCore {
    MIR_CLASS(Car, VehicleCore)
public:
    static constexpr double kMaxDisplacement = 10.0;
    static constexpr double kDoublePressInterval = 0.3;
    static constexpr Vector2 kPuffOffset{40, 10};
    static constexpr Vector2 kHeroOffset{20, -60};
    static constexpr Vector2 kJump{50000, -50000};

    explicit Car(const CarForm& form);

    double deceleration_rate = 1.2;
    double brake_force = 4000;
    double last_right_item_press_time = 0;
    int64_t sens = 1;

    void Pilotage();
    void SortieVoiture();
    void BoiteKiFume();
    void jump();

    void ready() override;
    void physics_process(double dt) override;

protected:
    const CarForm& form_;

    void gear_step();
    void drive_step();
    void skid();
    void wheel_brake();
    // The looks of each facing; `right`: facing right.
    virtual void face(bool right) = 0;
    virtual void face_parked() {}
    virtual void on_board() {}
    virtual void after_getting_off() = 0;
};

class VoitureBricoltou : public Car {
    MIR_CLASS(VoitureBricoltou, Car)
public:
    VoitureBricoltou();
    // A robot pet jolted it: it goes back the way it came at its speed.
    void ACCIDENT();
    void _on_TimerEjecte_timeout() { set_vehicle_mode(false); }
    void ready() override;

protected:
    void face(bool right) override;
    void on_board() override;
    void face_parked() override;
    void after_getting_off() override;
    void lights(bool right_on, bool left_on);

private:
    std::vector<Vector2> polygon_;  // the collision polygon as the scene gives it (facing left)
};

class VoitureTesla : public Car {
    MIR_CLASS(VoitureTesla, Car)
public:
    VoitureTesla();

protected:
    void face(bool right) override;
    void after_getting_off() override;
};

}  // namespace mir::game
