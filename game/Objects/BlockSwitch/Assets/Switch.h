// The block switch: shows the level-wide switch-block phase ("red" while the run state's
// `block_switch` is set, else "blue") with its light and one of its two sounds, at start and on
// every `blocks_switched`. The hand (`ouvre_porte`) or a ball (group "balle") entering its area
// outside the cooldown flips the phase. The area detects only while the switch is on screen.
//
// Children: AnimatedSprite `Sprite` ("red", "blue"), AnimationPlayer `Lumiere` ("lumiere",
// "lumiere_jaune"), sounds `Son1` (blue) and `Son2` (red), Area2D `Zone`, Timer `Cooldown`,
// VisibilityNotifier2D `Notifier`.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Switch : public StaticBody2D {
    MIR_CLASS(Switch, StaticBody2D)
public:
    void ready() override;
    void calculate_position();
    void ouvre_porte();
    void _on_Zone_body_entered(Node* body);
    void _on_Notifier_screen_entered();
    void _on_Notifier_screen_exited();
};

}  // namespace mir::game
