// The reference energy chain: follows the hero or an enemy robot and pumps either.
#pragma once

#include "game/Objects/Cordes/EnergyChain.h"

namespace mir::game {

class Chaine_Aspire_Energie_V2 : public EnergyChain {
    MIR_CLASS(Chaine_Aspire_Energie_V2, EnergyChain)
};

}  // namespace mir::game
