// The work-force office's front: its door (`AnimationPlayer` "ouvre" / "ferme" as the hero comes
// and goes through `Zone`), the English title `TitreAnglais` outside French, and the logo
// `LogoForceTravail` (frames 0 to 3) that changes at random each time an animation ends while
// the office is on screen (`VisibilityNotifier2D`).
#pragma once

#include "engine/os/random.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Force_Travail : public Node2D {
    MIR_CLASS(Force_Travail, Node2D)
public:
    bool on_screen = false;
    void _on_Zone_body_entered(Node* body);
    void _on_Zone_body_exited(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
    void _on_screen_entered() { on_screen = true; }
    void _on_screen_exited() { on_screen = false; }
    void ready() override;
    RandomNumberGenerator& rng() { return rng_; }

private:
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
