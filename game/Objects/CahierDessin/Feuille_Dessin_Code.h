// The sheet poster: as the controller's poster, and it also shows a drawing when the hero comes
// near (a single saved drawing then shows).
#pragma once

#include "game/Objects/CahierDessin/Affiche_Dessin_Controleur.h"

namespace mir::game {

class Feuille_Dessin_Code : public Affiche_Dessin_Controleur {
    MIR_CLASS(Feuille_Dessin_Code, Affiche_Dessin_Controleur)
protected:
    void hero_entered() override { show_random(); }
};

}  // namespace mir::game
