/*
 * Registers the minus side's counter under its scene path, binding nothing more.
 */
#include "game/World/decors/usine/Animation/compteur_vote_moins.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(compteur_vote_moins, "World/decors/usine/Animation/compteur_vote_moins") {}

}  // namespace mir::game
