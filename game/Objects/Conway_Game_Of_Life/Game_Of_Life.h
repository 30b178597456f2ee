// The plain grid (8 px tiles): no areas, no cursor, no switch; "action" anywhere in the level
// flips it and "click" toggles the tile under the pointer.
#pragma once

#include "game/Objects/Conway_Game_Of_Life/LifeGrid.h"

namespace mir::game {

class Game_Of_Life : public LifeGrid {
    MIR_CLASS(Game_Of_Life, LifeGrid)
public:
    void physics_process(double dt) override;
    void ouvre_porte() override {}

protected:
    void on_action_pressed() override;
    bool cursor_moves() const override { return false; }
};

}  // namespace mir::game
