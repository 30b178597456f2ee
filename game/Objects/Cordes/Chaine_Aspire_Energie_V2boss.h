// The boss chain: follows and pumps only bodies of "ennemis" (the boss); three helmet sounds, and
// each loop of the second one while pumping is a drum blow (`Badaboum`): the hero is shaken and
// dances, and the first concrete walls take a knock.
#pragma once

#include "game/Objects/Cordes/EnergyChain.h"
#include "game/common/names.h"

namespace mir::game {

class Chaine_Aspire_Energie_V2boss : public EnergyChain {
    MIR_CLASS(Chaine_Aspire_Energie_V2boss, EnergyChain)
public:
    void Badaboum();
    int blows = 0;

protected:
    const ChainKind& kind() const override;
    void on_loop(int index) override {
        if (index == 2) Badaboum();
    }
};

}  // namespace mir::game
