/*
 * Registers the cage's script; its behaviour comes from `Ouvrable`.
 */
#include "game/Objects/Cage/Cage.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Cage, "Objects/Cage/Cage") {}

}  // namespace mir::game
