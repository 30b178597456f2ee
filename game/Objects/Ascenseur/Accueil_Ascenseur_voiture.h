// The car lift's landing: "ferme" at start; the lift's platform (group "ascenseur") arriving in
// its area sends the lift `ascenseur_bas()` and opens ("ouvre"), leaving sends it
// `ascenseur_monte()` and closes ("ferme").
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Accueil_Ascenseur_voiture : public Area2D {
    MIR_CLASS(Accueil_Ascenseur_voiture, Area2D)
public:
    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
};

}  // namespace mir::game
