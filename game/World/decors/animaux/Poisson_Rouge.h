// A goldfish wandering through its bowl.
#pragma once

#include "game/World/decors/animaux/Flyer.h"

namespace mir::game {

class Poisson_Rouge : public Flyer {
    MIR_CLASS(Poisson_Rouge, Flyer)
public:
    Poisson_Rouge();
};

}  // namespace mir::game
