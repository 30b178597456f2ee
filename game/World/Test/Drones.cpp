/*
 * Registers the drones' level, which takes its whole behaviour from CassetteLevel.
 */
#include "game/World/Test/Drones.h"

#include "game/common/names.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(DronesLevel, names::kDronesTestLevel) {}

}  // namespace mir::game
