/*
 * Adds direct control to the grid: the action key starts or pauses the steps, and a click edits
 * one cell.
 */
#include "game/Objects/Conway_Game_Of_Life/Game_Of_Life.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/scene/scene_tree.h"

namespace mir::game {

void Game_Of_Life::on_action_pressed() {
    playing = !playing;
    print("Touche Action inv PLaying");
}

void Game_Of_Life::physics_process(double dt) {
    LifeGrid::physics_process(dt);
    if (!get_tree() || !Input::of(*get_tree()).is_action_just_pressed("click")) return;
    const Vector2 local = to_local(mouse_in_canvas(this));
    // Rounding down matters left of and above the grid: -0.5 becomes -1 and is rejected, where a
    // plain cast would give 0.
    const int x = int(std::floor(local.x / tile())), y = int(std::floor(local.y / tile()));
    // Swaps 0 and 1.
    if (x >= 0 && y >= 0 && x < cols() && y < rows()) set_cell(x, y, 1 - get_cell(x, y));
}

MIR_REGISTER_SCRIPT(Game_Of_Life, "Objects/Conway_Game_Of_Life/Game_Of_Life") {}

}  // namespace mir::game
