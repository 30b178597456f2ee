// The sheet poster: as the controller's poster, and it also shows a drawing when the hero comes
// near (a single saved drawing then shows).
#pragma once

#include "game/Objects/CahierDessin/Poster.h"

namespace mir::game {

class Feuille_Dessin_Code : public Poster {
    MIR_CLASS(Feuille_Dessin_Code, Poster)
public:
    void recharge() override { recharge_with_two(); }

protected:
    void setup() override {
        Poster::setup();
        recharge_with_two();
    }
    void hero_entered() override { show_random(); }
};

}  // namespace mir::game
