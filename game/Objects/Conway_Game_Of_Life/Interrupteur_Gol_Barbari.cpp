/*
 * Registers the class by its script path, exposing no members.
 */
#include "game/Objects/Conway_Game_Of_Life/Interrupteur_Gol_Barbari.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Interrupteur_Gol_Barbari, "Objects/Conway_Game_Of_Life/Interrupteur_Gol_Barbari") {}

}  // namespace mir::game
