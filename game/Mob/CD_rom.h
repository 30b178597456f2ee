// The walking computers' CD (scene "Mob/CD_Rom", group "smiley"): it flies straight to the point
// its thrower gave (`set_target`) through walls and floors, growing from 0.6 to full size in a
// second and turning once in 20 s, and frees itself on arrival. The hero's umbrella sends it back
// (`reflect`); once returned it cracks every member of "phone" it passes and sends other smileys
// it meets back toward the nearest hero. A body with `impact` (the hero) gets `impact_cd()` then
// a push, and the CD is gone. It is added at the tree's root, so it also frees itself when the
// level that threw it has gone.
#pragma once

#include "game/Mob/Projectile.h"

namespace mir::game {

class CD_rom : public Projectile {
    MIR_CLASS(CD_rom, Projectile)
public:
    int64_t speed = 160;

    CD_rom() { impact_force = {300, 200}; }
    void ready() override;
    void physics_process(double dt) override;
    void _on_Detection_body_entered(Node* body);

private:
    NodeRef level_;  // the scene that was current when the CD was thrown
    double age_ = 0;
};

}  // namespace mir::game
