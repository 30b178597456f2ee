// The hero's bicycles. Boarding takes the hero's place: the bicycle joins "player" and
// "velo_player", takes the camera and reads the same actions as pedal ("action"), brake
// ("right_item"), get off ("left_item"), drive ("right", "left"), lean ("down") and jump. Getting
// off or a road accident makes a new hero beside it, who passes it by until he has left it.
//
// Three forms on one design, each a row of `BikeForm`:
// - `VeloPeujo`, placed in levels;
// - `VeloPeujo_pilote` (in the scene "VeloPeujoV2_pilote"), ridden from creation: the vehicle
//   tunnel makes it at its far end with the gear back at 0.1;
// - `VeloPeujo_v3`, an older form boarded through "vehicule" that never joins "player".
//
// Groups: "velo" (boardable) is left on boarding and getting off and joined again when
// `TimerEjecte` runs out; "velo_player" and "player" follow the rider.
#pragma once

#include "game/Objects/Vehicules/VehicleCore.h"

namespace mir::game {

struct BikeForm {
    double spin_limit;        // the drive's wheel spin limit, rad/s
    double gear_start;        // the gear factor at creation
    double gear_growth;       // per physics frame while pedalling
    double gear_on_boarding;  // the gear boarding sets; 0: left as it was
    const char* board_group;  // the group the hero boards it through
    bool joins_player;        // riding joins "player" beside "velo_player"
    bool jump_flags;          // the drive sets the jump's direction flags
    bool right_wins;          // both directions held: only "right" drives
    bool plain;               // the older form: boarding, accidents and timers leave groups and mode alone
    const char* ride_anim;    // what boarding plays
};

class Bicycle : public VehicleCore {
    MIR_CLASS(Bicycle, VehicleCore)
public:
    static constexpr double kMaxDisplacement = 1.0;
    static constexpr double kDrive = 45000;
    static constexpr double kLean = 2000 * 50;
    static constexpr Vector2 kJump{1000, -2000};

    explicit Bicycle(const BikeForm& form);

    int64_t sens = 0;  // -1 after driving right, +1 after driving left, 0 before the first drive
    bool vassfairesupprimer = false;
    bool is_accelerating = false, is_braking = false;

    void Pilotage();
    void SortieVoiture();
    void accident_de_la_route();
    void jump();
    void _on_TimerEjecte_timeout();
    // Frozen for good, then deleted by the vehicle tunnel at the end of the frame (registered on
    // the forms that the tunnel carries).
    void descative() { vassfairesupprimer = true; }
    void supprimer_velo();

    const BikeForm& form() const { return form_; }

    void ready() override;
    void physics_process(double dt) override;

protected:
    const BikeForm& form_;

    // False when getting off ended the ride in this frame.
    bool input_step();
    void gear_step();
    void drive_step();
    void sound_step();
    void leave_rider_groups();
    void drive_right();
    void drive_left();
    void sparks();
};

class VeloPeujo : public Bicycle {
    MIR_CLASS(VeloPeujo, Bicycle)
public:
    VeloPeujo();
    void Mode_Radio_Cassettte_ON();
    void Mode_Radio_Cassettte_OFF();
};

class VeloPeujo_pilote : public Bicycle {
    MIR_CLASS(VeloPeujo_pilote, Bicycle)
public:
    VeloPeujo_pilote();
    void ready() override;
};

class VeloPeujo_v3 : public Bicycle {
    MIR_CLASS(VeloPeujo_v3, Bicycle)
public:
    VeloPeujo_v3();
};

}  // namespace mir::game
