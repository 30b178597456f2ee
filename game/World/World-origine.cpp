/*
 * Registers this test world's controller, adding nothing to the base.
 */
#include "game/World/World-origine.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(World_origine, "World/World-origine") {}

}  // namespace mir::game
