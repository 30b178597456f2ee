// The masks the viruses shoot.
//
// `Mob/Masque` (a body of the group "masque", so the hero's umbrella sends it back) flies to its
// point at 150 px/s, 250 once reflected, and is removed there or when its sound `Son` ends. A
// body entering `TouchMasque` is tested three times in order: a masked robot catches it
// (`Attrape_Masque`: the mask hides), the ridden bicycle crashes, and the hero (always) or a
// virus enemy (only once reflected) is muzzled with the push. The scene gives the animations
// "vol" and "stop".
//
// `Mob/Masque_Player` stands where it was shot and grows from 0.05 to 2 (about 4 s); grown, it
// waits while a chip phone screen ("menu_telepuce") is open, then opens the mask overlay
// `Mob/Menu_Masque` over the screen, once, and is removed when its sound `Son` ends.
#pragma once

#include "game/Mob/Projectile.h"

namespace mir::game {

class Masque : public Projectile {
    MIR_CLASS(Masque, Projectile)
public:
    static constexpr double SPEED = 150, REFLECTED_SPEED = 250;
    double speed = SPEED;

    Masque() {
        velocity = {SPEED, 0};
        impact_force = {500, 200};
    }
    void ready() override;
    void physics_process(double dt) override;
    void _on_TouchMasque_body_entered(Node* body);
    void _on_Son_finished() { queue_free(); }
};

class Masque_Player : public Projectile {
    MIR_CLASS(Masque_Player, Projectile)
public:
    static constexpr double START_SCALE = 0.05, TARGET_SCALE = 2, GROWN = 1.99;
    bool overlay_opened = false;

    void ready() override;
    void physics_process(double dt) override;
    void _on_Son_finished() { queue_free(); }
    // One frame of growth from `scale` (per frame, not scaled by time).
    static double grow(double scale);

private:
    void open_overlay();
};

}  // namespace mir::game
