// A dung fly wandering through its part of the level.
#pragma once

#include "game/World/decors/animaux/Flyer.h"

namespace mir::game {

class Mouche_a_merde : public Flyer {
    MIR_CLASS(Mouche_a_merde, Flyer)
public:
    Mouche_a_merde();
};

}  // namespace mir::game
