/*
 * Registers two handlers with empty bodies, so calls to them by name still resolve.
 */
#include "game/Objects/GravityArea/InverseGravite.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(InverseGravite, "Objects/GravityArea/InverseGravite") {
    c.method("_on_body_entered", &InverseGravite::_on_body_entered);
    c.method("_on_body_exited", &InverseGravite::_on_body_exited);
}

}  // namespace mir::game
