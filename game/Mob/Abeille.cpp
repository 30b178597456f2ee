/*
 * Registers the bee script as "Mob/Abeille", adding no members of its own.
 */
#include "game/Mob/Abeille.h"

namespace mir::game::mob {

MIR_REGISTER_SCRIPT(Abeille, "Mob/Abeille") {}

}  // namespace mir::game::mob
