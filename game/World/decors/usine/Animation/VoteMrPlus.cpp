/*
 * Registers the plus figure; its behaviour comes from the base.
 */
#include "game/World/decors/usine/Animation/VoteMrPlus.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(VoteMrPlus, "World/decors/usine/Animation/VoteMrPlus") {}

}  // namespace mir::game
