/*
 * Moves whole subtrees onto the zone's bus and remembers each moved node in `changed`. Entry
 * handlers skip nodes already listed, and exit handlers restore only listed ones, then drop them.
 * The hero's crossings also set `active`, which the area handlers need before they act.
 */
#include "game/Objects/Audio_FX/Multi_FX.h"

#include <algorithm>

#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

using namespace audio_fx;

bool Multi_FX::is_changed(const Node* n) const {
    return std::any_of(changed.begin(), changed.end(), [n](const NodeRef& r) { return r.get() == n; });
}

void Multi_FX::_on_body_entered(Node* body) {
    if (!is_hero(body)) return;
    // Set before the duplicate check, so a hero still listed reactivates the zone all the same.
    active = true;
    if (is_changed(body)) return;
    set_subtree_bus(body, Audio_BUS);
    changed.emplace_back(body);
}

void Multi_FX::_on_body_exited(Node* body) {
    if (!is_hero(body)) return;
    active = false;
    if (!is_changed(body)) return;
    set_subtree_bus(body, "Master");
    // Also drops entries whose node no longer exists, which keeps the list from growing.
    std::erase_if(changed, [body](const NodeRef& r) { return r.get() == body || !r.get(); });
}

void Multi_FX::_on_area_entered(Node* area) {
    if (!active || is_changed(area)) return;
    set_subtree_bus(area, Audio_BUS);
    changed.emplace_back(area);
}

void Multi_FX::_on_area_exited(Node* area) {
    if (!active || !is_changed(area)) return;
    set_subtree_bus(area, "Master");
    std::erase_if(changed, [area](const NodeRef& r) { return r.get() == area || !r.get(); });
}

MIR_REGISTER_SCRIPT(Multi_FX, "Objects/Audio_FX/Multi_FX") {
    c.property("Audio_BUS", &Multi_FX::Audio_BUS).exported();
    c.property("active", &Multi_FX::active);
    c.method("reset_audio_bus", &Multi_FX::reset_audio_bus);
}

}  // namespace mir::game
