/*
 * Registers laser_fix under its script path; LaserBase supplies the behaviour.
 */
#include "game/Objects/laser/laser_fix.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(laser_fix, "Objects/laser/laser_fix") {}

}  // namespace mir::game
