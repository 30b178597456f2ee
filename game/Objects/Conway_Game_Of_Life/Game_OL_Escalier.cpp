/*
 * Turns each Life generation into sound. enter_tree makes sure there is one player per band, setup
 * clears the sounding flags, and update_field computes the next generation, scans it to start or
 * stop bands, then writes it to the field. The areas only decide when steps may run and where the
 * cursor goes.
 */
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Escalier.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"

namespace mir::game {

namespace {
std::string band_name(int b) { return "Bande" + std::to_string(b); }
}  // namespace

void Game_OL_Escalier::enter_tree() {
    LifeGrid::enter_tree();
    for (int b = 0; b < NUM_SOUNDS; ++b) {
        // A player already present under that name is kept, so entering the tree again adds no
        // duplicates.
        if (has_node(band_name(b))) continue;
        auto p = std::make_unique<AudioStreamPlayer2D>();
        p->set_name(band_name(b));
        // Each band gets a tone of its own, pitched by the pass.
        p->set_stream_name("sounds/Objects/Conway_Game_Of_Life/bande" + std::to_string(b) + ".wav");
        add_child(std::move(p));
    }
}

AudioStreamPlayer2D* Game_OL_Escalier::band_player(int b) const {
    return get_node_as<AudioStreamPlayer2D>(band_name(b));
}

void Game_OL_Escalier::setup() {
    dessin_en_cours = false;
    build_temp_field();
    place_cursor({38, 40});
    sounding_.fill(false);
}

void Game_OL_Escalier::update_field() {
    if (!playing || cols() <= 0 || rows() <= 0) return;
    const std::vector<int> ids = field();
    std::vector<int> next(ids.size());
    life_generation(ids.data(), cols(), rows(), false, next.data());
    for (int x = 0; x < cols(); ++x)
        for (int y = 0; y < rows(); ++y) {
            // With 40 rows, row 7 falls in band 0 and row 8 in band 1.
            const int b = band_of(y, rows());
            const bool live = next[size_t(y) * size_t(cols()) + size_t(x)] == kTileAlive;
            // Only changes act: a band that already sounds is not restarted, but a dead cell later
            // in the scan stops it and a live one after that starts it again in the same pass.
            if (live && !sounding_[size_t(b)]) {
                // With 50 columns, column 25 gives 0.1 + 1.9 * 0.5 = 1.05.
                const double p = MIN_PITCH + (MAX_PITCH - MIN_PITCH) * double(x) / double(cols());
                pitch_[size_t(b)] = p;
                if (auto* s = band_player(b)) {
                    s->set_pitch_scale(p);
                    s->play();
                }
                sounding_[size_t(b)] = true;
                print("Playing sound at index: ", b, " with pitch: ", p);
            } else if (!live && sounding_[size_t(b)]) {
                if (auto* s = band_player(b)) s->stop();
                sounding_[size_t(b)] = false;
                print("Stopping sound at index: ", b);
            }
        }
    temp_ = next;
    write_field(next);
}

void Game_OL_Escalier::run_area(Node* body, bool entered) {
    switch_look(entered);
    if (is_hero(body)) playing = entered;
}

void Game_OL_Escalier::draw_zone(Node* body, bool entered) {
    if (entered) {
        if (is_hero(body) && !dessin_en_cours) place_cursor({35.5, 43.5});
        dessin_en_cours = true;
    } else if (is_hero(body)) {
        dessin_en_cours = false;
    }
}

MIR_REGISTER_SCRIPT(Game_OL_Escalier, "Objects/Conway_Game_Of_Life/Game_OL_Escalier") {}

}  // namespace mir::game
