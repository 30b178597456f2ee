// The drawing grid: seeded from drawing `dessin_numero` when set up (the first time it comes on
// screen), again each time the hero walks into its run area or its drawing zone. Walking in runs
// it; the drawing zone pauses it and hands the hero the cursor.
#pragma once

#include "game/Objects/Conway_Game_Of_Life/LifeGrid.h"

namespace mir::game {

class Game_OL_Dessini : public LifeGrid {
    MIR_CLASS(Game_OL_Dessini, LifeGrid)
protected:
    bool setup_on_screen() const override { return true; }
    void setup() override;
    void run_area(Node* body, bool entered) override;
    void draw_zone(Node* body, bool entered) override;
};

}  // namespace mir::game
