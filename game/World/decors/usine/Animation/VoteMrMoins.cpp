/*
 * Registers the minus figure, which differs from its base by caption.
 */
#include "game/World/decors/usine/Animation/VoteMrMoins.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(VoteMrMoins, "World/decors/usine/Animation/VoteMrMoins") {}

}  // namespace mir::game
