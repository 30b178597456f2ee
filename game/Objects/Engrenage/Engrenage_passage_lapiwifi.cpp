/*
 * Registers the variant of `EngrenageSlider` that leaves the turning to others.
 */
#include "game/Objects/Engrenage/Engrenage_passage_lapiwifi.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Engrenage_passage_lapiwifi, "Objects/Engrenage/Engrenage_passage_lapiwifi") {}

}  // namespace mir::game
