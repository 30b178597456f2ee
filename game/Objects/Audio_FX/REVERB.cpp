/*
 * Changes buses on overlap signals alone; the hero's crossings run the pass and set `active`,
 * which the area handlers test.
 */
#include "game/Objects/Audio_FX/REVERB.h"

#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

using namespace audio_fx;

void REVERB::_on_body_entered(Node* body) {
    if (!is_hero(body)) return;
    pass(*this, AUdio_BUS, AUdio_BUS);
    active = true;
    set_players_bus(body, AUdio_BUS);
}

void REVERB::_on_body_exited(Node* body) {
    if (!is_hero(body)) return;
    pass(*this, AUdio_BUS, AUdio_BUS);
    active = false;
    // Must follow the pass: a hero still listed as overlapping would otherwise have its plain
    // players put back on `AUdio_BUS`.
    set_players_bus(body, "Master");
}

void REVERB::_on_area_entered(Node* area) {
    if (active) set_players_bus(area, AUdio_BUS);
}

void REVERB::_on_area_exited(Node* area) {
    if (active) set_players_bus(area, "Master");
}

MIR_REGISTER_SCRIPT(REVERB, "Objects/Audio_FX/REVERB") {
    c.property("AUdio_BUS", &REVERB::AUdio_BUS).exported();
    c.property("active", &REVERB::active);
}

}  // namespace mir::game
