// The on-screen laser: armed (`actif`) only while on screen (`Notifier`); its rays do not remove it. See LaserBase for
// what the three lasers share.
#pragma once

#include "game/Objects/laser/LaserBase.h"

namespace mir::game {

class laser_lapiwifi : public LaserBase {
    MIR_CLASS(laser_lapiwifi, LaserBase)
public:
    laser_lapiwifi() : LaserBase(OnScreen) {}
};

}  // namespace mir::game
