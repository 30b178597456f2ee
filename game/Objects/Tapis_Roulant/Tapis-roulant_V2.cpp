/*
 * Registers the belt variant whose constructor switches roller turning off.
 */
#include "game/Objects/Tapis_Roulant/Tapis-roulant_V2.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Tapis_roulant_V2, "Objects/Tapis_Roulant/Tapis-roulant_V2") {}

}  // namespace mir::game
