/*
 * Registers the emitter class under its script path and adds no behaviour.
 */
#include "game/World/decors/particules/Particules.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Particules, "World/decors/particules/Particules") {}

}  // namespace mir::game
