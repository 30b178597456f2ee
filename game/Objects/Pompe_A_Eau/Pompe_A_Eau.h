// The hand pump ("Objects/Pompe_A_Eau/Pompe_A_Eau", a static body) that fills a new watering can.
// Each use of the hand (`ouvre_porte`) puts the can picture `Arrosoir` under the spout the first
// time and, unless a stroke is running, plays one stroke ("pompe") and restarts the pump timer
// `Timer_Pompe`; the first stroke after the timer ran out starts the running water `Son_Eau`.
// When the water sound ends while the timer still runs, "coule" plays, and its end leaves a full
// can (`Objects/Arrosoir/Arrosoir`) at (9, 47), mirrored, and starts the cool-down
// `Timer_faut_pas_abuser`. So the hero must keep pumping: a gap between strokes longer than the
// pump timer stops the water, and a stroke during "coule" cuts the flow.
//
// Nothing happens during the cool-down or while the hero holds a can; the hero entering the area
// `Zone` ends the cool-down. Sounds: `Son_Pose` (a can placed) and `Son_Eau`.
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Pompe_A_Eau : public StaticBody2D {
    MIR_CLASS(Pompe_A_Eau, StaticBody2D)
public:
    static constexpr Vector2 kCanOffset{9, 47};

    bool pompage_en_cours = false;
    bool arrosoir_pose = false;

    void ouvre_porte();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_Timer_Pompe_timeout();
    void _on_Son_Eau_finished();
    void _on_Zone_body_entered(Node* body);
    void ready() override;

    bool cooling_down() const;
    bool pump_timer_running() const;

private:
    void play(const char* anim);
    void leave_can();
};

}  // namespace mir::game
