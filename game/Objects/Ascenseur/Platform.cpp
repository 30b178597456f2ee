/*
 * Asks its parent by method name, so the platform needs no knowledge of the lift's class.
 */
#include "game/Objects/Ascenseur/Platform.h"

#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void Platform::ready() { util::call_if_has(get_parent(), "ouvre_porte"); }

MIR_REGISTER_SCRIPT(Platform, "Objects/Ascenseur/Platform") {}

}  // namespace mir::game
