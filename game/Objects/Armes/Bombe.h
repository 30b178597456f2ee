// The robot boss's bomb: made by the shooter, placed, given `set_target(point)`; it flies
// straight at `speedtir` px/s toward the point until its flight timer `TimerProjectile` ends, and
// plays "explose" (fuse, then blast) from its creation; it frees itself when "explose" ends. While
// it is on screen (`Notifier`), every body entering its blast zone `ZOne_explosion` that has
// `feu` gets `feu()`. The blast calls `tremblement()`: the hero's camera shakes and he dances.
#pragma once

#include <optional>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Bombe : public RigidBody2D {
    MIR_CLASS(Bombe, RigidBody2D)
public:
    int64_t speedtir = 460;
    std::optional<Vector2> target_position;
    bool tir_en_cours = true;
    bool est_il_visible = false;

    void ready() override;
    void physics_process(double dt) override;
    void set_target(Vector2 target) { target_position = target; }
    void tremblement();
    void _on_TimerProjectile_timeout();
    void _on_ZOne_explosion_body_entered(Node* body);
    void _on_AnimationPlayer_animation_finished(const std::string& name);
    void _on_Notifier_screen_entered() { est_il_visible = true; }
    void _on_Notifier_screen_exited() { est_il_visible = false; }
};

}  // namespace mir::game
