// Controller of factory world 5 (root "Usine5", group "usine"): the common factory-world entry and
// switch blocks, nothing of its own.
#pragma once

#include "game/World/common/FactoryWorld.h"

namespace mir::game {

class Usine5 : public FactoryWorld {
    MIR_CLASS(Usine5, FactoryWorld)
public:
    Usine5() : FactoryWorld("Usine5", level::pairs_worlds_1_to_5()) {}
};

}  // namespace mir::game
