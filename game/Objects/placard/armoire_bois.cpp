/*
 * Registers armoire_bois under its script path; Placard supplies the behaviour.
 */
#include "game/Objects/placard/armoire_bois.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(armoire_bois, "Objects/placard/armoire_bois") {}

}  // namespace mir::game
