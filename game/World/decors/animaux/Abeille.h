// A bee wandering through its part of the level.
#pragma once

#include "game/World/decors/animaux/Flyer.h"

namespace mir::game {

class Abeille : public Flyer {
    MIR_CLASS(Abeille, Flyer)
public:
    Abeille();
};

}  // namespace mir::game
