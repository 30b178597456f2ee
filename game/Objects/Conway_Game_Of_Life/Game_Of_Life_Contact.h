// The contact grid (8 px tiles): any body in its run area sets the head sweeping and the switch
// on, the hero also runs it; in the drawing zone the hero edits while the steps go on.
#pragma once

#include "game/Objects/Conway_Game_Of_Life/LifeGrid.h"

namespace mir::game {

class Game_Of_Life_Contact : public LifeGrid {
    MIR_CLASS(Game_Of_Life_Contact, LifeGrid)
public:
    void ouvre_porte() override { playing = !playing; }

protected:
    void run_area(Node* body, bool entered) override;
    void draw_zone(Node* body, bool entered) override;
};

}  // namespace mir::game
