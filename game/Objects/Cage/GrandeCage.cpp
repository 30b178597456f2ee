/*
 * Calls `libre()` on bodies that cross the zone's edge, in either direction; bodies without that
 * method are left alone.
 */
#include "game/Objects/Cage/GrandeCage.h"

#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void GrandeCage::ready() {
    Cage::ready();
    // Both signals share one handler, so a body that enters and then leaves gets `libre()` twice.
    util::connect_method(this, "zonecage", "body_entered", "_on_zonecage_body");
    util::connect_method(this, "zonecage", "body_exited", "_on_zonecage_body");
}

void GrandeCage::_on_zonecage_body(Node* body) { util::call_if_has(body, "libre"); }

MIR_REGISTER_SCRIPT(GrandeCage, "Objects/Cage/GrandeCage") {
    c.method("_on_zonecage_body", &GrandeCage::_on_zonecage_body);
}

}  // namespace mir::game
