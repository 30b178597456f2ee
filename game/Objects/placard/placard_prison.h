// The prison cupboard, the prison's way out. While a hero who is not a fugitive stands in its
// area `Zone` it is unlocked; opening it unlocked frees the prisoner heroes ("player_prison"),
// gives the normal hero (`cado`: on the plane of mask bit 3, drawn behind, camera zoom 0.6),
// drops the prison costume (`costume`) and puts the standard item pad back.
#pragma once

#include <string>

#include "game/Objects/placard/Placard.h"

namespace mir::game {

class placard_prison : public Placard {
    MIR_CLASS(placard_prison, Placard)
public:
    std::string costume;
    bool deverouille = false;

    void ready() override;
    void un_beau_cadeau() override;
    void remplacer_manette_action();
    void _on_Zone_body_entered(Node* body);
    void _on_Zone_body_exited(Node* body);

protected:
    void on_opened() override { un_beau_cadeau(); }
};

}  // namespace mir::game
