// The roller body of a belt: it only plays "droite" on entering the level.
#pragma once

#include "game/Objects/Tapis_Roulant/Tapis-roulant.h"

namespace mir::game {

class Tapis_roulant_V2 : public Tapis_roulant {
    MIR_CLASS(Tapis_roulant_V2, Tapis_roulant)
public:
    Tapis_roulant_V2() { turns_rollers_ = false; }
};

}  // namespace mir::game
