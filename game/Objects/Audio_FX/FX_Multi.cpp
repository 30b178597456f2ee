/*
 * Registers the zone and exposes its bus name to scenes.
 */
#include "game/Objects/Audio_FX/FX_Multi.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(FX_Multi, "Objects/Audio_FX/FX_Multi") { c.property("FX", &FX_Multi::FX).exported(); }

}  // namespace mir::game
