#include "game/Objects/Ascenseur/Platform.h"

#include "game/Objects/common/mechanism.h"

namespace mir::game {

void Platform::ready() { mech::call_if(get_parent(), "ouvre_porte"); }

MIR_REGISTER_SCRIPT(Platform, "Objects/Ascenseur/Platform") {}

}  // namespace mir::game
