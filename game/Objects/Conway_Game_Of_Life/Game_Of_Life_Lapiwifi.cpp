/*
 * Makes both zones react to the hero alone: walking in runs the grid, and the drawing zone lends
 * out the cursor and stops the head.
 */
#include "game/Objects/Conway_Game_Of_Life/Game_Of_Life_Lapiwifi.h"

namespace mir::game {

void Game_Of_Life_Lapiwifi::setup() {
    LifeGrid::setup();
    // Keeps the head still until the hero enters the run area.
    head("stop");
}

void Game_Of_Life_Lapiwifi::run_area(Node* body, bool entered) {
    if (!is_hero(body)) return;
    head(entered ? "play" : "stop");
    switch_look(entered);
    playing = entered;
}

void Game_Of_Life_Lapiwifi::draw_zone(Node* body, bool entered) {
    if (!is_hero(body)) return;
    // The flag check makes taking and returning the cursor alternate.
    if (entered && !dessin_en_cours) {
        take_cursor(body, true);
        head("stop");
    } else if (!entered && dessin_en_cours) {
        give_cursor_back(body, true);
    }
}

MIR_REGISTER_SCRIPT(Game_Of_Life_Lapiwifi, "Objects/Conway_Game_Of_Life/Game_Of_Life_Lapiwifi") {}

}  // namespace mir::game
