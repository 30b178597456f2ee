/*
 * Registers the poster's script; its behaviour is in the class and `Poster`.
 */
#include "game/Objects/CahierDessin/Affiche_Dessin_Controleur.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Affiche_Dessin_Controleur, "Objects/CahierDessin/Affiche_Dessin_Controleur") {}

}  // namespace mir::game
