// The smiley the phone enemies, the robot-pet boss and the Lapiwifi colour zone shoot (a body of
// the group "smiley", so the hero's umbrella sends it back). It flies to its point at `speed`,
// also once reflected, and is removed there or at its first hit. A body entering `Touche`: a
// phone enemy cracks and another smiley is sent at the nearest hero, both only once this one is
// reflected; then anything that answers `impact` (the hero, reflected or not) is pushed and the
// smiley goes. It shows one of its picture `Smiley`'s 11 faces; the `Tween` grows it from 0.2 to
// 0.7 in a second and spins the face once in 20 seconds.
#pragma once

#include "engine/os/random.h"
#include "game/Mob/Projectile.h"

namespace mir::game {

class Smiley : public Projectile {
    MIR_CLASS(Smiley, Projectile)
public:
    static constexpr int FACES = 11;
    int64_t speed = 160;

    Smiley() { impact_force = {300, 200}; }
    void ready() override;
    void physics_process(double dt) override;
    void _on_Touche_body_entered(Node* body);

private:
    RandomNumberGenerator rng_;
};

}  // namespace mir::game
