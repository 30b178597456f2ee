/*
 * Registers laser_lapiwifi under its script path; LaserBase supplies the behaviour.
 */
#include "game/Objects/laser/laser_lapiwifi.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(laser_lapiwifi, "Objects/laser/laser_lapiwifi") {}

}  // namespace mir::game
