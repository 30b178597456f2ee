// The idle gear: a torque gear that never clicks.
#pragma once

#include "game/Objects/Engrenage/Engrenage.h"

namespace mir::game {

class Engrenage_moyen_fou : public Engrenage {
    MIR_CLASS(Engrenage_moyen_fou, Engrenage)
public:
    Engrenage_moyen_fou() { clicks_ = false; }
};

}  // namespace mir::game
