/*
 * Handles the two zones of a grid run by contact: the run area starts and stops the steps, the
 * drawing zone gives the hero the cursor and plays its sound and blinking.
 */
#include "game/Objects/Conway_Game_Of_Life/Game_Of_Life_Contact.h"

#include "game/common/node_util.h"

namespace mir::game {

void Game_Of_Life_Contact::run_area(Node* body, bool entered) {
    head(entered ? "play" : "stop");
    switch_look(entered);
    if (is_hero(body)) playing = entered;
}

void Game_Of_Life_Contact::draw_zone(Node* body, bool entered) {
    if (!is_hero(body)) return;
    if (entered) {
        util::play_sound(this, "ZoneDessin/Son");
        util::play_animation(this, "AnimationPlayer", "clignote");
        // The cursor is placed before the flag is set, and only when drawing was not already under
        // way.
        if (!dessin_en_cours) place_cursor({35, 43});
        dessin_en_cours = true;
        hero_call(body, "Volant");
    } else {
        util::play_animation(this, "AnimationPlayer", "stop");
        hero_call(body, "deVolant");
        dessin_en_cours = false;
    }
}

MIR_REGISTER_SCRIPT(Game_Of_Life_Contact, "Objects/Conway_Game_Of_Life/Game_Of_Life_Contact") {}

}  // namespace mir::game
