// The test shooter of the robots' test level: once the hero has entered its zone `Zone`, it fires
// at every tick of `Cadence`, in turn, what the viruses, the phone enemy and the bosses fire, the
// way they fire it (game/Mob/projectile_shots.h): a mask at the hero (`TIR`), the flying mask
// (`Tir_Player`), a smiley at the hero (`shoot_smiley`), the virus's ring of masks
// (`couronne_masques`), the robot-pet boss's ring of smileys (`couronne_smileys`) and the giant
// robot's chip projectile (`tir_boss`). `sens` is the side it faces (1 right, -1 left).
#pragma once

#include <cstdint>

#include "engine/scene/node2d.h"

namespace mir::game {

class Lanceur : public Node2D {
    MIR_CLASS(Lanceur, Node2D)
public:
    static constexpr int SHOTS = 6;
    int64_t sens = 1;
    int64_t tir = 0;  // the next shot, in the order above

    void ready() override;
    void TIR();
    void Tir_Player();
    void shoot_smiley();
    void couronne_masques();
    void couronne_smileys();
    void tir_boss();
    void _on_Cadence_timeout();
    void _on_Zone_body_entered(Node* body);
};

}  // namespace mir::game
