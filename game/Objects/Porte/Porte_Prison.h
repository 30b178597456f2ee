// The prison gate. `ouvre_porte()` plays "ouvre". A friend ("amis") or the hero entering the
// passage zone `zone_amis` changes plane: from the plane of mask bit 2 to bit 3 (drawn behind,
// out of "fugitif"), or from bit 3 to bit 2 (drawn in front, in "fugitif").
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Porte_Prison : public Area2D {
    MIR_CLASS(Porte_Prison, Area2D)
public:
    void ready() override;
    void ouvre_porte();
    void _on_zone_amis_body_entered(Node* body);
};

}  // namespace mir::game
