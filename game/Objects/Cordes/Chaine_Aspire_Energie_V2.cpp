/*
 * Registers the chain, whose behaviour is entirely inherited from EnergyChain.
 */
#include "game/Objects/Cordes/Chaine_Aspire_Energie_V2.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Chaine_Aspire_Energie_V2, "Objects/Cordes/Chaine_Aspire_Energie_V2") {}

}  // namespace mir::game
