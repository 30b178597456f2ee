/*
 * Registers the class under its script path, with no properties or methods.
 */
#include "game/Objects/Wind/Vent_Lapiwifi.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Vent_Lapiwifi, "Objects/Wind/Vent_Lapiwifi") {}

}  // namespace mir::game
