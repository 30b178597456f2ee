// The robot pets' poster: stock 10 x 10 drawings from a folder of the game's content, set up once
// (`cestparti`, also run when it comes on screen or the hero comes near).
#pragma once

#include "game/Objects/CahierDessin/Poster.h"

namespace mir::game {

class Feuille_Dessin_Code_Lapiwifi : public Poster {
    MIR_CLASS(Feuille_Dessin_Code_Lapiwifi, Poster)
public:
    Feuille_Dessin_Code_Lapiwifi() { grid_width = grid_height = cell_size = 10; }
    std::string output_path = "World/decors/usine/affiches/Lapiwifi/";
    bool chargee = false;

    void ready() override;
    void cestparti();

protected:
    void setup() override { cestparti(); }
    void hero_entered() override;
    void read_listing() override { book.configurations = cells::list_content(output_path); }
    cells::ReadStatus read(const std::string& name, std::vector<std::string>& entries) override;
};

}  // namespace mir::game
