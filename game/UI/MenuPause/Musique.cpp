/*
 * Registers the script with an empty body, adding no properties or methods.
 */
#include "game/UI/MenuPause/Musique.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Musique, "UI/MenuPause/Musique") {}

}  // namespace mir::game
