// The robot pets' grid: tiles painted by the level; walking in runs it with its reading head,
// the drawing zone pauses both and hands the hero the cursor. It never reloads a drawing.
#pragma once

#include "game/Objects/Conway_Game_Of_Life/LifeGrid.h"

namespace mir::game {

class Game_Of_Life_Lapiwifi : public LifeGrid {
    MIR_CLASS(Game_Of_Life_Lapiwifi, LifeGrid)
protected:
    void setup() override;
    void run_area(Node* body, bool entered) override;
    void draw_zone(Node* body, bool entered) override;
};

}  // namespace mir::game
