/*
 * Registers placard_usine under its script path; Placard supplies the gift.
 */
#include "game/Objects/placard/placard_usine.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(placard_usine, "Objects/placard/placard_usine") {}

}  // namespace mir::game
