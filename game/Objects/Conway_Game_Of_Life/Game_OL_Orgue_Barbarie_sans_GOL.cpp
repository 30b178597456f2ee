/*
 * Replaces the tempo-driven clock and the switches with a sequence that starts at set-up and runs
 * at a fixed speed. Reading the columns still goes through the inherited sequence_step, which
 * calls the cell_active and play_note overrides. The hero's areas control the field refresh,
 * drawing and reloads, not the sequence.
 */
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie_sans_GOL.h"

#include <algorithm>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/scene/timer.h"
#include "game/Objects/CahierDessin/cell_file.h"

namespace mir::game {

std::string Game_OL_Orgue_Barbarie_sans_GOL::seed_name() const {
    return "dessin" + std::to_string(dessin_numero) + cells::kConfigSuffix;
}

void Game_OL_Orgue_Barbarie_sans_GOL::create_heads() {
    std::vector<std::string> samples;
    // Loading is tried row by row, so one bad file does not stop the heads from being made.
    for (const Value& v : audio_files.items()) samples.push_back(v.as_string());
    add_heads(samples, false, false);
}

void Game_OL_Orgue_Barbarie_sans_GOL::start_step_timer_at_setup() {
    // Needed because sequence_step returns at once while this is false.
    sequence_playing = true;
    if (Timer* t = step_timer()) {
        // A speed of 4 gives 0.25 s a step; the lower bound turns zero or a negative speed into
        // 1000 s.
        t->wait_time = 1.0 / std::max(speed, 1e-3);
        t->start();
    }
}

void Game_OL_Orgue_Barbarie_sans_GOL::update_field() {
    if (!playing) return;
    note_light_end();
    write_field(temp_);
}

void Game_OL_Orgue_Barbarie_sans_GOL::play_note(size_t row) {
    AudioStreamPlayer2D* p = player(row);
    // A sample still playing is left to finish instead of being restarted.
    if (!p || !p->get_stream() || p->is_playing()) return;
    print("Playing sound for line ", int64_t(row));
    p->play();
}

void Game_OL_Orgue_Barbarie_sans_GOL::run_area(Node* body, bool entered) {
    head(entered ? "play" : "stop");
    switch_look(entered);
    if (!is_hero(body)) return;
    playing = entered;
    if (entered) load_dessin1_config();
}

void Game_OL_Orgue_Barbarie_sans_GOL::draw_zone(Node* body, bool entered) {
    if (!is_hero(body)) return;
    if (entered) {
        load_dessin1_config();
        take_cursor(body, false);
        head("stop");
    } else {
        give_cursor_back(body, false);
    }
}

MIR_REGISTER_SCRIPT(Game_OL_Orgue_Barbarie_sans_GOL, "Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie_sans_GOL") {
    c.property("speed", &Game_OL_Orgue_Barbarie_sans_GOL::speed).exported();
}

}  // namespace mir::game
