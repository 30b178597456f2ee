// The HR director's registered letter (group "smiley"): it grows and turns as it flies at
// `speed` to the point its target stood at, and vanishes there. Unreturned, it knocks the hero
// back and vanishes, and makes Medorodor flinch as it passes; the hero's umbrella returns it
// (`reflect`), dropping an envelope each time, and a returned letter harms nobody: it makes
// Medorodor catch it and sends other returned shots at the hero.
#pragma once

#include "game/Mob/Projectile.h"

namespace mir::game {

class LettreRecommandee : public Projectile {
    MIR_CLASS(LettreRecommandee, Projectile)
public:
    LettreRecommandee() { impact_force = {300, 200}; }

    int64_t speed = 160;

    void ready() override;
    void physics_process(double dt) override;
    void reflect(Vector2 new_target);
    void _on_Contact_body_entered(Node* body);
};

// The envelope a returned letter drops: it falls and lands ("sol" at every contact).
class Lettre_RH : public RigidBody2D {
    MIR_CLASS(Lettre_RH, RigidBody2D)
public:
    void ready() override;
    void _on_body_entered(Node* body);
};

}  // namespace mir::game
