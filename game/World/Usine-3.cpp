/*
 * Registers the controller under the name its constructor also uses.
 */
#include "game/World/Usine-3.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Usine_3, "World/Usine-3") {}

}  // namespace mir::game
