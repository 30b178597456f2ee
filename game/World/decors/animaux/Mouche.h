// A common fly; its sprite points along its flight.
#pragma once

#include "game/World/decors/animaux/Flyer.h"

namespace mir::game {

class Mouche : public Flyer {
    MIR_CLASS(Mouche, Flyer)
public:
    Mouche();
};

}  // namespace mir::game
