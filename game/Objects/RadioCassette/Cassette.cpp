/*
 * Plays a recording and turns its spectrum into a hit zone and a drawing. Each physics frame
 * `dominant_band` stores the winning band in `dominant_frequency_index`; the circle's signal
 * handler later reads that index to choose which method to call on the body. Drawing is separate:
 * it takes its own readings and keeps its own `prev_energy`. Once `boule_de_feu_active` is set,
 * analysis, circle hits and flower all stop, though the recording can still be changed.
 */
#include "game/Objects/RadioCassette/Cassette.h"

#include <cmath>

#include "engine/audio/audio_effects.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/os/random.h"
#include "engine/physics/area_2d.h"
#include "engine/render/polygon_2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Objects/RadioCassette/RadioCassette.h"
#include "game/common/colour_waves.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

Array default_frequencies() {
    Array a;
    for (const waves::Band& b : waves::bands()) a.push_back(b.centre);
    return a;
}
Array default_thresholds() {
    Array a;
    for (const waves::Band& b : waves::bands()) a.push_back(b.threshold);
    return a;
}
Array default_colours() {
    Array a;
    for (const waves::Band& b : waves::bands()) a.push_back(b.colour);
    return a;
}

// Seven values, each passing `ok`.
template <class F>
bool seven_of(const Array& a, F ok) {
    // The size is checked first because the band accessors index these arrays without a bounds
    // check.
    if (a.size() != size_t(Cassette::kBands)) return false;
    for (const Value& v : a)
        if (!ok(v)) return false;
    return true;
}

RandomNumberGenerator& rng() { return shared_rng(); }

}  // namespace

Cassette::Cassette()
    : frequencies(default_frequencies()),
      energy_thresholds(default_thresholds()),
      frequency_colors(default_colours()) {}

// ---- helpers ---------------------------------------------------------------------------------

double Cassette::centre(int band) const { return frequencies[size_t(band)].as_float(); }
// Relies on `check_settings()` having left seven numbers, and on a band from 0 to 6.
double Cassette::threshold(int band) const { return energy_thresholds[size_t(band)].as_float(); }
Color Cassette::colour(int band) const { return frequency_colors[size_t(band)].as_color(); }

// An index into this list is a position among the files found, not a slot number: if slots 0 and 2
// exist, index 1 means slot 2.
std::vector<std::string> Cassette::list_recordings() {
    std::vector<std::string> out;
    for (int i = 0; i < RadioCassette::kSlots; ++i) {
        std::string n = RadioCassette::slot_name(i);
        if (OS::get().file_exists(n)) out.push_back(n);
    }
    return out;
}

double Cassette::circle_radius() const {
    auto* s = get_node_as<CollisionShape2D>("CercleCouleur/CollisionShape2D");
    return s ? s->get_radius() : 0.0;
}

Color Cassette::patch_colour() const {
    auto* p = get_node_as<Polygon2D>("Patch");
    return p ? p->color : Color{};
}

// Settings a scene gives in the wrong form fall back to the defaults, with one line each.
void Cassette::check_settings() {
    auto number = [](const Value& v) { return v.is_number(); };
    // Each array is judged on its own, so one bad setting does not discard the other two.
    if (!seven_of(frequencies, number)) {
        print_line("Cassette : 'frequencies' doit contenir sept nombres, valeurs par défaut.");
        frequencies = default_frequencies();
    }
    if (!seven_of(energy_thresholds, number)) {
        print_line("Cassette : 'energy_thresholds' doit contenir sept nombres, valeurs par défaut.");
        energy_thresholds = default_thresholds();
    }
    if (!seven_of(frequency_colors, [](const Value& v) { return v.is_color(); })) {
        print_line("Cassette : 'frequency_colors' doit contenir sept couleurs, valeurs par défaut.");
        frequency_colors = default_colours();
    }
}

// ---- lifecycle -------------------------------------------------------------------------------

void Cassette::ready() {
    ThrownBody::ready();
    // Has to come before the first physics frame, where `dominant_band` reads the arrays by index.
    check_settings();
    if (auto* c = get_node_as<Area2D>("CercleCouleur"))
        c->connect("body_entered", Callable(this, "_on_CercleCouleur_body_entered"));
    connect_fire_area();

    available_files = list_recordings();
    print_line(has_reading() ? "Cassette : analyseur de spectre prêt."
                             : "Cassette : aucun analyseur de spectre trouvé sur le bus Master.");
    if (!run_emission_texture1.empty())
        if (auto* s = get_node_as<Sprite>("Cassette/Emission")) s->set_texture(run_emission_texture1);
    prev_energy.fill(0.0);

    if (!available_files.empty()) {
        Global* g = Global::of(this);
        // Without a `Global` the first recording is chosen. A stored selection outside the list is
        // replaced by a random one: with two files, a saved 3 becomes 0 or 1.
        int64_t i = g ? g->selected_K7 : 0;
        const int64_t n = int64_t(available_files.size());
        if (i < 0 || i >= n) i = rng().randi_range(0, int(n - 1));
        _load_and_play_cassette(i);
    }
}

// ---- recordings ------------------------------------------------------------------------------

void Cassette::_load_and_play_cassette(int64_t index) {
    // The list is read again because files may have come or gone since the last load; the index is
    // then checked against the fresh list.
    available_files = list_recordings();
    if (index >= 0 && index < int64_t(available_files.size())) {
        // A recording that cannot be read leaves both the current stream and `selected_K7` as they
        // were.
        if (auto sample = RadioCassette::read_recording(available_files[size_t(index)])) {
            if (AudioStreamPlayer2D* p = player()) {
                p->set_stream(sample);
                p->play(0.0);
            }
            if (Global* g = Global::of(this)) g->selected_K7 = index;
        }
    }
    // Sent even when nothing was loaded, so the menus can still catch up with a changed set of
    // files.
    if (SceneTree* t = get_tree())
        for (Node* m : t->get_nodes_in_group("MenuK7")) util::call_if_has(m, "update_cassette_visibility");
}

void Cassette::step_recording(int by) {
    const int64_t n = int64_t(list_recordings().size());
    // An empty list leaves the cursor where it is.
    if (n == 0) return;
    move_cursor(by, n);
    _load_and_play_cassette(cassette_index);
}

// ---- the frame -------------------------------------------------------------------------------

void Cassette::physics_process(double) {
    if (int by = cursor_step()) step_recording(by);
    if (!boule_de_feu_active) dominant_band();
}

void Cassette::dominant_band() {
    AudioStreamPlayer2D* p = player();
    // Returns before the index is reset, so while the player is silent the last winning band stays
    // in force for the circle.
    if (!p || !p->is_playing() || !has_reading()) return;
    dominant_frequency_index = -1;
    // Starting from 0 means a band with no energy cannot win, even if its threshold is negative.
    double best = 0;
    for (int k = 0; k < kBands; ++k) {
        const double f = centre(k);
        const double e = range_energy(f - waves::kHalfRange, f + waves::kHalfRange);
        // A louder band can lose: with energies 0.3 and 0.5 against thresholds 0.1 and 0.6, the
        // first wins, because the second fails its own threshold.
        if (e > threshold(k) && e > best) {
            best = e;
            dominant_frequency_index = k;
        }
    }
    if (dominant_frequency_index < 0) return;
    if (auto* s = get_node_as<CollisionShape2D>("CercleCouleur/CollisionShape2D"))
        s->set_radius(best * waves::kMaxHeight);
    if (auto* patch = get_node_as<Polygon2D>("Patch")) patch->color = colour(int(dominant_frequency_index));
}

// The flower is built on drawn frames only: a headless tick draws nothing and pays nothing for it.
void Cassette::draw(Canvas& c) {
    // Cleared before the guard, so an early return does not leave old shapes for
    // `flower_shapes()`.
    shapes_.clear();
    AudioStreamPlayer2D* p = player();
    if (boule_de_feu_active || on_va_fermer || !p || !p->is_playing() || !has_reading()) return;
    std::array<int, flower::kPoints> assignment{};
    // Drawn afresh for each frame: every point of the flower gets one of the drawing frequencies
    // at random.
    for (int& a : assignment) a = int(rng().randi_range(0, flower::kShapes - 1));
    shapes_ =
        flower::build([this](double lo, double hi) { return range_energy(lo, hi); }, drawing, assignment, prev_energy);
    flower::draw(c, shapes_);
}

// ---- hits ------------------------------------------------------------------------------------

void Cassette::_on_CercleCouleur_body_entered(Node* body) {
    if (boule_de_feu_active || !body) return;
    if (dominant_frequency_index < 0) {
        print_line("Aucune fréquence dominante détectée lors de l'entrée de body.");
        return;
    }
    // The method comes from the fixed band table, not from the exported arrays: changing
    // `frequencies[2]` moves what band 2 listens to, but not what it does to a body.
    const char* entry = waves::bands()[size_t(dominant_frequency_index)].entry;
    // Bodies lacking the method are turned away before `take_hit()`, so they do not use up the hit
    // period they share with the others.
    if (!body->has_method(entry) || !take_hit()) return;
    body->call(entry);
    print_line(std::string("desimplantation ") + entry);
}

void Cassette::on_ignite() {
    // With monitoring off the circle stops reporting bodies; the test in its handler covers an
    // entry that still gets through.
    if (auto* c = get_node_as<Area2D>("CercleCouleur")) c->set_monitoring(false);
    shapes_.clear();
}

void Cassette::range_cassette() {
    // `draw()` reads `on_va_fermer`, so both flags must be set for the flower to stop with the
    // rest.
    on_va_fermer = closing_ = true;
    shapes_.clear();
    if (SceneTree* t = get_tree()) waves::set_analyzer_slot(*t, false);
    hide();
    set_process(false);
    set_physics_process(false);
    // The node lives one more frame, hidden and with both process callbacks off, before it is
    // freed.
    wait_frames(1, [this] { queue_free(); });
}

// ---- registration ----------------------------------------------------------------------------

MIR_REGISTER_SCRIPT(Cassette, "Objects/RadioCassette/Cassette") {
    using C = Cassette;
    c.property("frequencies", &C::frequencies).exported();
    c.property("energy_thresholds", &C::energy_thresholds).exported();
    c.property("frequency_colors", &C::frequency_colors).exported();
    for (int k = 0; k < flower::kShapes; ++k) {
        const std::string n = std::to_string(k + 1);
        // Property names count from 1 and the arrays from 0, so "frequency3" reaches
        // `drawing.frequencies[2]`. The lambdas copy `i`, since they outlive this loop.
        const size_t i = size_t(k);
        c.property(
             "frequency" + n, [i](const C& s) { return s.drawing.frequencies[i]; },
             [i](C& s, const Value& v) { s.drawing.frequencies[i] = v.as_float(); }, Value::Type::Float)
            .exported();
        c.property(
             "color_frequency" + n, [i](const C& s) { return s.drawing.colours[i]; },
             [i](C& s, const Value& v) { s.drawing.colours[i] = v.as_color(); }, Value::Type::Color)
            .exported();
        c.property(
             "size_factor_frequency" + n, [i](const C& s) { return s.drawing.size_factors[i]; },
             [i](C& s, const Value& v) { s.drawing.size_factors[i] = v.as_float(); }, Value::Type::Float)
            .exported();
    }
    c.property("run_emission_texture1", &C::run_emission_texture1).exported();
    c.property("dominant_frequency_index", &C::dominant_frequency_index);
    c.property("on_va_fermer", &C::on_va_fermer);

    c.method("_load_and_play_cassette", &C::_load_and_play_cassette);
    c.method("range_cassette", &C::range_cassette);
    c.method("_on_CercleCouleur_body_entered", &C::_on_CercleCouleur_body_entered);
    register_fire(c);
}

}  // namespace mir::game
