// The music swing: a swing the hero tunes with a crank. Standing in the power zone `Power`, the
// hand switches it on and off; in the length zone `ZoneLongueur` or the speed zone `vitesse`,
// each crank step (one per cooldown `TimerManivelle`) turns the wheel `VolantRembobine` by 7
// degrees and lengthens or shortens the rope by 7 px, or the swing's `duration` by 0.035 s. The
// wheel turns up to 360 degrees and back down to 0; `sens_rotation` (flipped by `inverse()` and
// by every power-off) gives the direction of the change. The crank sound `son1` rises in pitch
// as the wheel comes back. Unpowered, the platform stays where it was while the sway goes on.
//
// Other children: the platform `Platform` (with its AnimationPlayer: "idle", "cligne"), the
// rope `Corde`, the labels `Time` and `Longueur`, the switch picture `CheckButton` (frame 1
// pressed), the light `Lumiere`, the click `Clic`, the crank zones `Rembobine` and
// `Rembobine_Vitesse`, the AnimationPlayer `AnimationPlayer` ("vitesse_stop", "vitesse_monte").
#pragma once

#include <string>

#include "engine/physics/physics_body_2d.h"
#include "game/Objects/Swing/balancier.h"

namespace mir::game {

class SwingMusic : public KinematicBody2D {
    MIR_CLASS(SwingMusic, KinematicBody2D)
public:
    SwingMusic() { balancier.amplitude = 45; }

    double length = 64;
    double duration = 2.0;
    double init_duration = 2.0;
    std::string start = "left";
    Balancier balancier;

    double angle_rotation = 0;
    int sens_rotation = 1;
    bool reverse_rotation = false;
    bool ReglePower = false, regle_vitesse = false, Regle_Longueur = false;
    bool power = true;
    bool button_toggled = false;
    bool switch_pressed = false;  // the on-screen check switch

    static double crank_pitch(double angle) { return 0.1 + (1 - angle / 360.0) * 0.9; }

    void ready() override;
    void physics_process(double dt) override;
    void ouvre_porte();
    void inverse() { sens_rotation = -sens_rotation; }
    void bascule_power();
    void crank_step();
    void _on_CheckButton_toggled(bool pressed);
    void _on_Tween_tween_all_completed() { balancier.next(*this, duration); }
    void _on_zone(Node* body, const std::string& zone, bool entered);
    void _on_Power_area_entered(Node* area);
    void _on_Crank_body(Node* body, bool entered);
    void _on_Platform_animation_finished();
};

}  // namespace mir::game
