#include "game/Objects/Cage/GrandeCage.h"

#include "game/Objects/common/mechanism.h"

namespace mir::game {

void GrandeCage::ready() {
    Cage::ready();
    mech::hook(this, "zonecage", "body_entered", "_on_zonecage_body");
    mech::hook(this, "zonecage", "body_exited", "_on_zonecage_body");
}

void GrandeCage::_on_zonecage_body(Node* body) { mech::call_if(body, "libre"); }

MIR_REGISTER_SCRIPT(GrandeCage, "Objects/Cage/GrandeCage") {
    c.method("_on_zonecage_body", &GrandeCage::_on_zonecage_body);
}

}  // namespace mir::game
