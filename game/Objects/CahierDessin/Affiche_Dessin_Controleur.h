// The controller's poster: white until a recharge finds two drawings or more to choose from.
#pragma once

#include "game/Objects/CahierDessin/Poster.h"

namespace mir::game {

class Affiche_Dessin_Controleur : public Poster {
    MIR_CLASS(Affiche_Dessin_Controleur, Poster)
public:
    void recharge() override { recharge_with_two(); }

protected:
    void setup() override {
        Poster::setup();
        recharge_with_two();
    }
};

}  // namespace mir::game
