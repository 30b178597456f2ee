/*
 * Rewrites the buses every frame while `active`, so the "Master" given to the hero's plain players
 * on entry lasts only until the next `process`.
 */
#include "game/Objects/Audio_FX/DELAY.h"

#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

using namespace audio_fx;

void DELAY::process(double) {
    if (active) pass(*this, "Delay", "Reverb");
}

void DELAY::_on_body_entered(Node* body) {
    if (!is_hero(body)) return;
    active = true;
    set_players_bus(body, "Master");
}

void DELAY::_on_body_exited(Node* body) {
    if (!is_hero(body)) return;
    active = false;
    // Resets the hero alone; other bodies keep the bus of the last pass.
    set_players_bus(body, "Master");
}

void DELAY::_on_area_entered(Node* area) { set_players_bus(area, "Master"); }
void DELAY::_on_area_exited(Node*) {}

MIR_REGISTER_SCRIPT(DELAY, "Objects/Audio_FX/DELAY") { c.property("active", &DELAY::active); }

}  // namespace mir::game
