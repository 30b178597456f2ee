// The motor gear: while `en_route`, its body `Corps` turns by `vitesse_de_rotation` degrees a
// second, (6 x `bpm`) / 8 cut toward zero. A motor switch turns it on and off and changes `bpm`.
// Its teeth area `Dents` clicks (`Son`) when an area of "engrenage" enters it.
#pragma once

#include <cstdint>

#include "engine/scene/node2d.h"

namespace mir::game {

class Engrenage_lourd : public Node2D {
    MIR_CLASS(Engrenage_lourd, Node2D)
public:
    int64_t bpm = 8;
    int64_t vitesse_de_rotation = 0;
    bool en_route = false;

    // Degrees a second for `bpm`: whole-number division, cut toward zero.
    static int64_t speed_for(int64_t bpm) { return 6 * bpm / 8; }

    void ready() override;
    void physics_process(double dt) override;
    void calculate_rotation_speed() { vitesse_de_rotation = speed_for(bpm); }
    void Allume_moteur();
    void Eteint_moteur() { en_route = false; }
    void Accelere();
    void Ralenti();
    void _on_Dents_area_entered(Node* area);
};

}  // namespace mir::game
