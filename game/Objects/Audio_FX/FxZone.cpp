/*
 * Connects a zone's four overlap signals to its handlers by name. A zone that overrides `ready`
 * must call this one, or its handlers stay unconnected.
 */
#include "game/Objects/Audio_FX/FxZone.h"

namespace mir::game {

void FxZone::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    connect("body_exited", Callable(this, "_on_body_exited"));
    connect("area_entered", Callable(this, "_on_area_entered"));
    connect("area_exited", Callable(this, "_on_area_exited"));
}

MIR_REGISTER_SCRIPT(FxZone, "Objects/Audio_FX/FxZone") {
    // These point to virtual methods, so a call reaches the derived zone's override.
    c.method("_on_body_entered", &FxZone::_on_body_entered);
    c.method("_on_body_exited", &FxZone::_on_body_exited);
    c.method("_on_area_entered", &FxZone::_on_area_entered);
    c.method("_on_area_exited", &FxZone::_on_area_exited);
}

}  // namespace mir::game
