// The prisoner (scene "Player/Mirdolan_Prisonnier"): the light hero of the prison level. He walks
// left and right under gravity (55 px/s, 200 px/s², twice that in the air), touches with the hand
// and talks with the mouth ("action" with the selected item "Main" or "Bouche"), takes the guard's
// key from a "clef" area, opens "porte" areas with it, leaves through a "porte" body while he is
// not a fugitive, and can be electrocuted (one coin when the animation ends). While an animation
// of his runs (`action`) he ignores input and gravity.
//
// Children: sprites `Mirdolan` and `Clef`, `AnimationPlayer` ("idle", "marche", "touche",
// "parle", "electrocute"), sounds `SonClef` and `SonPrendClef`, touch area `Zone_touche`.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Mirdolan_Prisonnier : public KinematicBody2D {
    MIR_CLASS(Mirdolan_Prisonnier, KinematicBody2D)
public:
    double speed = 55;     // exported
    double gravity = 200;  // exported
    Vector2 velocity;
    bool action = false;
    bool Porte_Clef = false;
    bool mort = false;
    Array zone_retour;

    void electrocute();
    Node* get_zone_retour_plus_proche();
    bool is_player() const { return true; }

    void _on_Zone_touche_area_entered(Node* area);
    void _on_Zone_touche_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);

    void ready() override;
    void physics_process(double dt) override;

private:
    void restart(const std::string& anim);
    void read_zone_retour();
};

}  // namespace mir::game
