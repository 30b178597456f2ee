/*
 * Registers the variant of `Engrenage` whose contacts make no sound.
 */
#include "game/Objects/Engrenage/Engrenage_moyen_fou.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Engrenage_moyen_fou, "Objects/Engrenage/Engrenage_moyen_fou") {}

}  // namespace mir::game
