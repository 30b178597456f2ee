/*
 * Registers the test world's controller; the base does the work.
 */
#include "game/World/World.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(World, "World/World") {}

}  // namespace mir::game
