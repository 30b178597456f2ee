/*
 * Registers the controller under the name its constructor also uses.
 */
#include "game/World/Usine-2.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Usine_2, "World/Usine-2") {}

}  // namespace mir::game
