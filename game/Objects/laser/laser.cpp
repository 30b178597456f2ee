/*
 * Registers laser under its script path; LaserBase supplies the behaviour.
 */
#include "game/Objects/laser/laser.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(laser, "Objects/laser/laser") {}

}  // namespace mir::game
