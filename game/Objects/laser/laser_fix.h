// The turret laser: fixed, plays "rota", its timer runs from its creation. See LaserBase for what the three lasers
// share.
#pragma once

#include "game/Objects/laser/LaserBase.h"

namespace mir::game {

class laser_fix : public LaserBase {
    MIR_CLASS(laser_fix, LaserBase)
public:
    laser_fix() : LaserBase(Turret) {}
};

}  // namespace mir::game
