/*
 * Changes buses on overlap signals alone, with no work per frame. Areas are handled without
 * consulting `active`.
 */
#include "game/Objects/Audio_FX/REVERB+.h"

#include "engine/core/log.h"
#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

using namespace audio_fx;

namespace {
constexpr const char* kBus = "Reverb+";
}

void REVERB_plus::_on_body_entered(Node* body) {
    if (!is_hero(body)) return;
    print_line(" reverb : player dans la place");
    pass(*this, kBus, kBus);
    active = true;
    // The pass skips positional players, so this call brings the hero's own onto the bus.
    set_players_bus(body, kBus);
}

void REVERB_plus::_on_body_exited(Node* body) {
    if (!is_hero(body)) return;
    print_line(" reverb : player quitte la place");
    active = false;
    pass(*this, kBus, kBus);
    // Comes after the pass, which would otherwise undo it for a hero still listed as overlapping.
    set_players_bus(body, "Master");
}

void REVERB_plus::_on_area_entered(Node* area) { set_players_bus(area, kBus); }
void REVERB_plus::_on_area_exited(Node* area) { set_players_bus(area, "Master"); }

MIR_REGISTER_SCRIPT(REVERB_plus, "Objects/Audio_FX/REVERB+") { c.property("active", &REVERB_plus::active); }

}  // namespace mir::game
