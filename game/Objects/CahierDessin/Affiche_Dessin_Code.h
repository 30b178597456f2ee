// The camera guard's poster: shows a drawing from the start, on every recharge and when the hero
// comes near.
#pragma once

#include "game/Objects/CahierDessin/Poster.h"

namespace mir::game {

class Affiche_Dessin_Code : public Poster {
    MIR_CLASS(Affiche_Dessin_Code, Poster)
protected:
    void setup() override {
        Poster::setup();
        read_listing();
        if (!book.configurations.empty()) show_random();
    }
    void hero_entered() override { show_random(); }
};

}  // namespace mir::game
