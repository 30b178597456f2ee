/*
 * Registers the poster script; its one rule sits in the header.
 */
#include "game/Objects/CahierDessin/Feuille_Dessin_Code.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Feuille_Dessin_Code, "Objects/CahierDessin/Feuille_Dessin_Code") {}

}  // namespace mir::game
