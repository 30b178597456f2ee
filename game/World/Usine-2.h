// Controller of factory world 2 (root "Usine2", group "usine"): the common factory-world entry and
// switch blocks, nothing of its own.
#pragma once

#include "game/World/common/FactoryWorld.h"

namespace mir::game {

class Usine_2 : public FactoryWorld {
    MIR_CLASS(Usine_2, FactoryWorld)
public:
    Usine_2() : FactoryWorld("Usine2", level::pairs_worlds_1_to_5()) {}
};

}  // namespace mir::game
