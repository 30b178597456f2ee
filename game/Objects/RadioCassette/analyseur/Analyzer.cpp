/*
 * Draws the sound energy of the "Master" analyzer, either as a turning ring of lines or as a row
 * of bars. On each frame process() wraps the analyzer in a function of a frequency range,
 * advance() turns its readings into stored numbers, and draw() uses only those numbers. The two
 * ring analyzers share this path and differ in the Kind their kind() returns.
 */
#include "game/Objects/RadioCassette/analyseur/Analyzer.h"

#include <cmath>

#include "engine/audio/audio_effects.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"
#include "game/common/colour_waves.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

const Analyzer::Kind kFirst{true, 1500.0, 5000.0, true, 1.0};
const Analyzer::Kind kSecond{false, 15000.0, 5.0, false, 3.0};

// The analyzer's energy over a range on a `min_db` scale; 0 when "Master" has no analyzer.
BandEnergy master_energy(SceneTree* tree, double min_db) {
    // The returned function holds this raw pointer, so it is meant for use at once; process()
    // builds a new one on each frame.
    AudioEffectSpectrumAnalyzer* a = tree ? waves::master_analyzer(*tree) : nullptr;
    return [a, min_db](double lo, double hi) {
        return a ? waves::energy_of(a->get_magnitude_for_frequency_range(lo, hi), min_db) : 0.0;
    };
}

AudioStreamPlayer2D* player_of(Node* n) { return n->get_node_as<AudioStreamPlayer2D>("AudioStreamPlayer2D"); }

}  // namespace

const Analyzer::Kind& Analyzer::kind() const { return kFirst; }
const Analyzer::Kind& Analyzer2::kind() const { return kSecond; }

// Picks the colour with the nearest key. 9500 lies 2500 from 7000 and 1500 from 11000, so it takes
// the latter's colour; on a tie, such as 5000, the strict comparison keeps the lower key.
Color Analyzer::colour_for(double hz) {
    static const std::pair<double, Color> kMap[] = {{0, waves::rgb(220, 20, 60)},     {2000, waves::rgb(255, 69, 0)},
                                                    {3000, waves::rgb(255, 215, 0)},  {7000, waves::rgb(0, 255, 0)},
                                                    {11000, waves::rgb(0, 191, 255)}, {16000, waves::rgb(75, 0, 130)}};
    Color best = kMap[0].second;
    double dist = std::abs(hz - kMap[0].first);
    for (const auto& [key, c] : kMap)
        if (std::abs(hz - key) < dist) {
            dist = std::abs(hz - key);
            best = c;
        }
    return best;
}

void Analyzer::ready() {
    prev_energy.fill(0.0);
    // Connected before the early return, so both kinds receive the signal; the handler checks
    // plays_newest itself.
    util::connect_method(this, "AudioStreamPlayer2D", "finished", "_on_AudioStreamPlayer2D_finished");
    if (!kind().plays_newest) return;
    AudioStreamPlayer2D* p = player_of(this);
    const std::string path = OS::get().user_path(names::cassette_file(0));
    print("Chemin du fichier audio :", path);
    if (!OS::get().file_exists(names::cassette_file(0))) {
        print("Le fichier audio n'a pas été trouvé :", path);
        return;
    }
    auto sample = read_cassette_wav(path);
    if (!p || !sample) return;
    p->set_stream(sample);
    p->set_volume_db(0.0);
    p->play();
    print("Fichier audio chargé et joué avec succès.");
}

void Analyzer::_on_AudioStreamPlayer2D_finished() {
    if (kind().plays_newest)
        if (AudioStreamPlayer2D* p = player_of(this)) p->play();
}

void Analyzer::process(double) {
    AudioStreamPlayer2D* p = player_of(this);
    if (p && get_tree() && Input::of(*get_tree()).is_action_just_pressed("action")) p->play();
    advance(master_energy(get_tree(), MIN_DB), p && p->is_playing(), p ? p->get_playback_position() : 0.0);
    queue_redraw();
}

void Analyzer::advance(const BandEnergy& energy, bool playing, double position) {
    // Stays false when playback is stopped or the overall energy is 0. The ring is then not drawn,
    // and its radius and bands wait unchanged for the next sound.
    shown = false;
    if (!playing) return;
    overall = energy(0.0, kind().overall_high);
    if (overall == 0.0) return;
    shown = true;
    // The angle comes from the playback position and is not accumulated, so a restart brings it
    // back to 0: position 2 at a spin of 90 is 180 degrees.
    double turn = position * kind().spin;
    if (kind().reverse_below && overall < 0.8) turn = -turn;
    set_rotation_degrees(turn);
    double r = (MAX_RADIUS_SMALL / 2.0) * 8.0 * overall;
    // The radius rises at once but falls by 0.2 per call: from 50, a reading of 30 gives 49.8.
    if (r < prev_small_radius) r = prev_small_radius - 0.2;
    prev_small_radius = r;
    double low = 0.0;
    for (int i = 0; i < VU_COUNT; ++i) {
        double e = energy(low, band_top(i));
        if (e < prev_energy[size_t(i)]) e = prev_energy[size_t(i)] - 0.01;
        prev_energy[size_t(i)] = e;
        // Each band begins where the one before ended, so the ranges leave no gap.
        low = band_top(i);
    }
}

void Analyzer::draw(Canvas& c) {
    if (!shown) return;
    for (int i = 0; i < VU_COUNT; ++i) {
        const double a = i * 2.0 * M_PI / VU_COUNT;
        const Vector2 dir{std::sin(a), -std::cos(a)};
        const double r = prev_small_radius, len = prev_energy[size_t(i)] * MAX_HEIGHT;
        c.draw_line(dir * r, dir * (r + len), colour_for(band_top(i)), kind().line_width);
    }
}

// Splits 0 to FREQ_MAX into VU_COUNT equal bands. Unlike the ring, heights are replaced on each
// call with no slow fall.
void show_spectrum::advance(const BandEnergy& energy) {
    for (int i = 1; i <= VU_COUNT; ++i)
        heights[size_t(i - 1)] = energy((i - 1) * FREQ_MAX / VU_COUNT, i * FREQ_MAX / VU_COUNT) * HEIGHT;
}

void show_spectrum::process(double) {
    advance(master_energy(get_tree(), MIN_DB));
    queue_redraw();
}

void show_spectrum::draw(Canvas& c) {
    // bar() counts from 1 while heights counts from 0, hence the i - 1.
    for (int i = 1; i <= VU_COUNT; ++i) c.draw_rect(bar(i, heights[size_t(i - 1)]), Color{1, 1, 1, 1});
}

MIR_REGISTER_SCRIPT(Analyzer, "Objects/RadioCassette/analyseur/Analyzer") {
    c.method("_on_AudioStreamPlayer2D_finished", &Analyzer::_on_AudioStreamPlayer2D_finished);
}

}  // namespace mir::game
