// The rope lift: a platform `Platform` hung on a rope from the lift's origin, swaying between +2
// and -2 degrees, whose rope shortens to 10 px (up) or lengthens back to the scene's `length`
// (down) smoothly. The hand on the platform (`ouvre_porte`) sends it up when it does not count as
// up (`monte`), else down; `monte` follows the up and down timers (`TimerMonte`, `TimerDescend`),
// and the hero stepping off (`Platform/zone_passager`) sends it down. The motor sound
// `Platform/SonMoteur` restarts at each use (pitch 0.4 up, 0.2 down) and fades near the end of a
// travel, as does the second sound `Platform/Son2` near the top.
//
// The platform's own script uses the lift once as soon as it is in the level, before the lift's
// start-up: the up timer runs though the lift stays down, so it counts as up a moment later.
// Buttons: `Platform/BoutonMonte` and `Platform/BoutonDescend` (animations "on" and "off").
#pragma once

#include <string>

#include "engine/scene/node2d.h"
#include "game/Objects/Swing/balancier.h"

namespace mir {
class AudioVoice;
}

namespace mir::game {

class Ascenseur : public Node2D {
    MIR_CLASS(Ascenseur, Node2D)
public:
    static constexpr double kUp = 10;

    double length = 10;
    double init_length = 10;
    double target_length = 10;
    double length_speed = 1;
    double duration = 2.0;
    std::string start = "left";
    bool monte = false;
    double init_volume = 9;
    Balancier balancier;

    void ready() override;
    void physics_process(double dt) override;
    void ouvre_porte();
    void set_init_length(double l) { init_length = l; }
    void set_target_length(double l) { target_length = l; }
    void _on_TimerMonte_timeout();
    void _on_TimerDescend_timeout();
    void _on_zone_passager_body_exited(Node* body);
    void _on_Tween_tween_all_completed() { balancier.next(*this, duration); }

protected:
    AudioVoice* voice(const char* path);
    void buttons(const char* up, const char* down);
    // Moves the length toward the target and places the platform.
    void travel(double dt, double speed_after);
    // The sounds of a use, going up or down.
    virtual void use_sounds(bool up);
    virtual void fade(double dt);
    // The hero stepped off: the lift goes (back) down.
    virtual void passenger_left();
    bool started_ = false;
};

}  // namespace mir::game
