#include "game/Objects/Conway_Game_Of_Life/Game_Of_Life_Lapiwifi.h"

namespace mir::game {

void Game_Of_Life_Lapiwifi::setup() {
    LifeGrid::setup();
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
    if (entered && !dessin_en_cours) {
        hero_call(body, "Volant");
        show_cursor(true);
        place_cursor({17, 8});
        dessin_en_cours = true;
        head("stop");
        switch_look(false);
        playing = false;
    } else if (!entered && dessin_en_cours) {
        hero_call(body, "deVolant");
        dessin_en_cours = false;
        show_cursor(false);
        head("play");
        switch_look(true);
        playing = true;
    }
}

MIR_REGISTER_SCRIPT(Game_Of_Life_Lapiwifi, "Objects/Conway_Game_Of_Life/Game_Of_Life_Lapiwifi") {}

}  // namespace mir::game
