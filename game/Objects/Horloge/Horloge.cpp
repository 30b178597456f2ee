/*
 * Registers the clock under its script path, with no properties or methods.
 */
#include "game/Objects/Horloge/Horloge.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Horloge, "Objects/Horloge/Horloge") {}

}  // namespace mir::game
