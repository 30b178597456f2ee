// A hornet wandering through its part of the level.
#pragma once

#include "game/World/decors/animaux/Flyer.h"

namespace mir::game {

class Frelon : public Flyer {
    MIR_CLASS(Frelon, Flyer)
public:
    Frelon();
};

}  // namespace mir::game
