/*
 * Runs its pass every frame with no hero test, so a body's plain players, put on "Reverb+" at
 * entry, move to "Panner" at the next `process`.
 */
#include "game/Objects/Audio_FX/PANNER.h"

#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

using namespace audio_fx;

void PANNER::process(double) { pass(*this, "Panner", "Reverb+"); }

void PANNER::_on_body_entered(Node* body) { set_players_bus(body, "Reverb+"); }
void PANNER::_on_body_exited(Node* body) { set_players_bus(body, "Master"); }
void PANNER::_on_area_entered(Node* area) { set_players_bus(area, "Reverb+"); }
void PANNER::_on_area_exited(Node*) {}

MIR_REGISTER_SCRIPT(PANNER, "Objects/Audio_FX/PANNER") {}

}  // namespace mir::game
