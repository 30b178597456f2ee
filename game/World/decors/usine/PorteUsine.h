// The factory door (scene "World/decors/usine/PorteUsine"): blocked until the hero first comes
// into its area, then it opens for good and lets one small virus out beside it, once.
//
// Scene parts: the area `Zone`, the AnimationPlayer `AnimationPlayer` ("bloquee", "ouvre",
// "apparait", "ferme") and the sound `Son`.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class PorteUsine : public StaticBody2D {
    MIR_CLASS(PorteUsine, StaticBody2D)
public:
    static constexpr double kVirusOffsetX = 48;
    bool ouverte = false;
    bool mob_lance = false;

    void _on_Zone_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void ready() override;
};

}  // namespace mir::game
