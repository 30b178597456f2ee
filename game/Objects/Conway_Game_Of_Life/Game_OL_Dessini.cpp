/*
 * Runs a Life grid that starts from a stored drawing: the hero's presence in one area plays and
 * stops it, and a second zone hands the cursor over for drawing.
 */
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Dessini.h"

namespace mir::game {

void Game_OL_Dessini::setup() {
    dessin_en_cours = false;
    load_dessin1_config();
    build_temp_field();
    place_cursor(button_position);
}

void Game_OL_Dessini::run_area(Node* body, bool entered) {
    if (!is_hero(body)) return;
    if (entered) {
        head("play");
        switch_look(true);
        playing = true;
        load_dessin1_config();
    } else {
        playing = false;
        head("stop");
        switch_look(false);
    }
}

void Game_OL_Dessini::draw_zone(Node* body, bool entered) {
    if (!is_hero(body)) return;
    // dessin_en_cours gates both directions: entering acts only while it is false, leaving only
    // while it is true.
    if (entered && !dessin_en_cours) {
        load_dessin1_config();
        take_cursor(body, true);
    } else if (!entered && dessin_en_cours) {
        give_cursor_back(body, true);
    }
}

MIR_REGISTER_SCRIPT(Game_OL_Dessini, "Objects/Conway_Game_Of_Life/Game_OL_Dessini") {}

}  // namespace mir::game
