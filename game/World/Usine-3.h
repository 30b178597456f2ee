// Controller of factory world 3 (root "Usine3", group "usine"): the common factory-world entry and
// switch blocks, then the tutorial birds under `Objets` in the player's language: in French
// `OIseau_Tuto` and `OIseau_Tuto_K7`, in any other language `OIseau_Tuto_ENG` and
// `OIseau_Tuto_K7_ENG` (the others hidden).
#pragma once

#include "game/World/common/FactoryWorld.h"

namespace mir::game {

class Usine_3 : public FactoryWorld {
    MIR_CLASS(Usine_3, FactoryWorld)
public:
    Usine_3() : FactoryWorld("Usine3", level::pairs_worlds_1_to_5()) {}

protected:
    void after_wipe() override;
};

}  // namespace mir::game
