// A street lamp seen from behind: its sprite and a light `Light2D` whose energy is the exported
// `Puissance_lumiere`, set when the lamp enters the tree.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class lampadaire_dos : public Node2D {
    MIR_CLASS(lampadaire_dos, Node2D)
public:
    double Puissance_lumiere = 2.02;  // exported

    void ready() override;
};

}  // namespace mir::game
