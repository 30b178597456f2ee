// The moving shot: flies at 650 px/s along `direction` with a gravity of 20 px/s²; the timer starts on hitting the
// hero. See LaserBase for what the three lasers share.
#pragma once

#include "game/Objects/laser/LaserBase.h"

namespace mir::game {

class laser : public LaserBase {
    MIR_CLASS(laser, LaserBase)
public:
    laser() : LaserBase(Moving) {}
};

}  // namespace mir::game
