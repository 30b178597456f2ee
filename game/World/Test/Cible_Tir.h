// A target of the robots' test level for what the umbrella sends back: its scene puts it in
// "grovid" and "ennemis" (a reflected mask muzzles it, as a virus), in "phone" (a reflected
// smiley cracks it) or in "robopork" (it absorbs chip projectiles). It counts its hits on its
// caption `Compte` and reddens a moment at each.
#pragma once

#include <cstdint>

#include "engine/physics/area_2d.h"
#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Cible_Tir : public StaticBody2D {
    MIR_CLASS(Cible_Tir, StaticBody2D)
public:
    static constexpr double FLASH = 0.3;
    int64_t coups = 0;
    double rougeur = 0;

    void MasqueObligatoire(Vector2 impact_force);
    void craquage();
    void physics_process(double dt) override;

private:
    void hit();
};

// The pump zone's stand-in: a hero or robot entering gets `stop()`, one leaving
// `fin_controle_de_q()`, when it answers them.
class Zone_Pompe : public Area2D {
    MIR_CLASS(Zone_Pompe, Area2D)
public:
    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
};

}  // namespace mir::game
