/*
 * Draws the spectrum in one of several styles chosen by `current_draw_mode`. `analyse` receives
 * the overall energy, derives a base radius from it and passes control to one mode, which appends
 * its shapes to `marks_`. The two multi-wave modes and the random polygons also call `follow`,
 * which moves the hit areas along with the drawn outline. Energies pass through `prev_energy`,
 * shared by the modes, so the order of reading and smoothing matters.
 */
#include "game/Objects/RadioCassette/Cassette_Multi_Mode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/os/random.h"
#include "game/Objects/RadioCassette/cassette_flower.h"
#include "game/common/node_util.h"

namespace mir::game {

using namespace forms;

namespace {
constexpr double kMaxHeight = 57;
constexpr double kLineWidth = 2;
constexpr double kConnectedWidth = 20;
constexpr double kWaveHeight = 20;  // FREQUENCY_WAVE and CERCLES_CENTRE: pixels per unit of energy
constexpr int kWaveMirror = kBins / 2;
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

Cassette_Multi_Mode::Cassette_Multi_Mode() {
    frequencies = {0, 100, 500, 2000, 5000, 10000, 15000};
    // The mapping is a copy made from `frequencies`, so it is built after they are assigned.
    update_color_mapping();
}

void Cassette_Multi_Mode::update_color_mapping() {
    color_mapping.clear();
    // Pairs by position, so `colours` needs at least as many entries as `frequencies`; call this
    // again after changing either.
    for (size_t k = 0; k < frequencies.size(); ++k) color_mapping.emplace_back(frequencies[k], colours[k]);
}

Cassette_Multi_Mode::DrawMode Cassette_Multi_Mode::mode() const {
    if (current_draw_mode >= 0 && current_draw_mode < kModes) return DrawMode(current_draw_mode);
    // `insert` reports success the first time a value is seen, so an unknown mode such as 99
    // prints one line, not one a frame.
    if (reported_.insert(current_draw_mode).second)
        print_line("Cassette_Multi_Mode : mode de dessin inconnu " + std::to_string(current_draw_mode) +
                   ", dessiné comme NORMAL.");
    return NORMAL;
}

void Cassette_Multi_Mode::ready() {
    // Run again before the base class starts, to pick up any change made since the constructor.
    update_color_mapping();
    SpectrumCassette::ready();
    util::play_animation(this, "AnimationPlayer", "bloom");
}

void Cassette_Multi_Mode::before_put_away() { util::play_animation(this, "AnimationPlayer", "debloom"); }

void Cassette_Multi_Mode::fire_hit_ends_throw() {
    util::play_animation(this, "AnimationPlayer", "debloom");
    SpectrumCassette::fire_hit_ends_throw();
}

Color Cassette_Multi_Mode::bin_colour(int bin) const { return colour_of(color_mapping, bin_high(bin)); }

// Plans the circle for a bin that `decides` accepts, at distance `s` along the shape's direction.
// An energy equal to the area's threshold counts as reaching it.
void Cassette_Multi_Mode::follow(int bin, double s, double r, int shape) {
    if (decides(bin))
        plan_circle(bin, flower::shape_direction(shape, bin) * s, r,
                    prev_energy[size_t(bin)] >= thresholds[size_t(area_of(bin))]);
}

// ---- the modes -------------------------------------------------------------------------------

void Cassette_Multi_Mode::analyse(double overall) {
    // An overall energy of 0.5 gives a base radius of 10.
    const double s = 20.0 * overall;  // MAX_RADIUS_SMALL / 2 x 40
    switch (const DrawMode m = mode()) {
        case NORMAL: analyse_bins(overall); break;
        case CUBE:
        case OUTLINED_CIRCLES: bins_with_spin(overall, m); break;
        case POLYGONS: polygons(s); break;
        case CONNECTED_LINES: connected_lines(s); break;
        case FREQUENCY_WAVE: frequency_wave(s); break;
        case CERCLES_CENTRE: centred_circles(s); break;
        case MULTI_WAVE_FREQ: waves(s, false); break;
        case RANDOMULTI_WAVE_FREQ: waves(s, true); break;
        case TRI_WAVE_MOD: break;
        case RANDOMULTI_POLYGNON: random_polygons(s); break;
    }
}

// CUBE and OUTLINED_CIRCLES: the first version's spin and falling inner radius, a square of
// side 3 x 57 e or the outline of the first version's circle per bin; the areas as they are.
void Cassette_Multi_Mode::bins_with_spin(double overall, DrawMode m) {
    // Silence adds no marks and leaves the spin where it was.
    if (overall <= 0) return;
    spin(overall);
    const double s = inner_radius_with_fall(overall);
    for (int i = 0; i < kBins; ++i) {
        const double e = fall(i, bin_energy(i));
        const Vector2 at = direction_of(i) * s;
        if (m == CUBE) marks_.push_back(Mark::make(Mark::Square, bin_colour(i), at, 3 * kMaxHeight * e));
        else marks_.push_back(Mark::make(Mark::Ring, bin_colour(i), at, s + kMaxHeight * e, kLineWidth));
    }
}

// An open regular polygon per bin, 3 sides at energy 0 up to 13 at 1, its first vertex straight
// below its centre.
void Cassette_Multi_Mode::polygons(double s) {
    for (int i = 0; i < kBins; ++i) {
        const double e = bin_energy(i);
        // Energy 0.34 gives floor(3.4) = 3, plus 3, so 6 sides. The clamp holds energies above 1
        // at 13 sides.
        const int sides = std::clamp(int(std::floor(10 * e)), 0, 10) + 3;
        // The radius is never below the centre's own distance `s` for energies of 0 or more, so
        // the polygons overlap around the middle.
        const double r = s + kMaxHeight * e;
        const Vector2 c = direction_of(i) * s;
        Mark m = Mark::make(Mark::Line, bin_colour(i), {}, 0, kLineWidth);
        for (int j = 0; j < sides; ++j) {
            const double a = 2.0 * M_PI * j / sides;
            m.points.push_back(c + Vector2{std::sin(a), std::cos(a)} * r);
        }
        marks_.push_back(std::move(m));
    }
}

void Cassette_Multi_Mode::connected_lines(double s) {
    Vector2 previous;
    for (int i = 0; i < kBins; ++i) {
        const Vector2 tip = direction_of(i) * (s + kMaxHeight * bin_energy(i));
        // Bin 0 has no predecessor and just supplies the first point. The last tip is not joined
        // back to it, so the chain stays open, and each segment has the colour of its later bin.
        if (i > 0) {
            Mark m = Mark::make(Mark::Line, bin_colour(i), {}, 0, kConnectedWidth);
            m.points = {previous, tip};
            marks_.push_back(std::move(m));
        }
        previous = tip;
    }
}

// One red closed wave; the bins nearest the top are averaged with the bins opposite.
void Cassette_Multi_Mode::frequency_wave(double s) {
    Mark m = Mark::make(Mark::Line, kRed, {}, 0, kLineWidth);
    m.closed = true;
    for (int i = 0; i < kBins; ++i) {
        const double e = fall(i, bin_energy(i));
        const bool mirrored = i <= 4 || i >= 31;
        // The opposite bin comes from `prev_energy`: the loop has not reached it yet for the low
        // bins and has passed it for the high ones. Energies 0.4 and 0.2 average to 0.3, which
        // with `s` = 10 puts the point at 2 x (10 + 6) = 32.
        const double value = mirrored ? (e + prev_energy[size_t((i + kWaveMirror) % kBins)]) / 2.0 : e;
        m.points.push_back(direction_of(i) * (2.0 * (s + kWaveHeight * value)));
    }
    marks_.push_back(std::move(m));
}

void Cassette_Multi_Mode::centred_circles(double s) {
    for (int i = 0; i < kBins; ++i) {
        // One ring per bin, all around the same centre: `s` = 10 and energy 0.5 give a radius of
        // 20.
        const double r = s + kWaveHeight * bin_energy(i);
        Mark m = Mark::make(Mark::Line, bin_colour(i), {}, 0, kLineWidth);
        m.closed = true;
        for (int j = 0; j < kBins; ++j) m.points.push_back(direction_of(j) * r);
        marks_.push_back(std::move(m));
    }
}

// Seven closed waves, sized 2.0 down to 0.8, over the bins or over randomly assigned drawing
// frequencies; the areas end as the last wave leaves them.
void Cassette_Multi_Mode::waves(double s, bool random) {
    std::array<double, kBins> read{};
    if (random) {
        std::array<double, kFrequencies> at{};
        // Each frequency is measured once and bins then pick among the results, so bins that draw
        // the same one share the same energy.
        for (int k = 0; k < kFrequencies; ++k) at[size_t(k)] = frequency_energy(k);
        for (double& e : read) e = at[size_t(randi_range(0, kFrequencies - 1))];
    } else {
        for (int i = 0; i < kBins; ++i) read[size_t(i)] = bin_energy(i);
    }
    for (int k = 0; k < kFrequencies; ++k) {
        const double size = 2.0 * (1.0 - 0.1 * k);
        std::array<double, kBins> r{};
        // `fall` runs for each bin once per wave, on the same reading, so changing the number of
        // waves also changes how often it is applied.
        for (int i = 0; i < kBins; ++i) r[size_t(i)] = (s + kMaxHeight * fall(i, read[size_t(i)])) * size;
        flower::blend_seam(r);
        // Comes after `blend_seam`, so the areas use the same radii as the drawn line.
        for (int i = 0; i < kBins; ++i) follow(i, s, r[size_t(i)], k);
        Mark m = Mark::make(Mark::Line, drawing_colour(k), {}, 0, kLineWidth);
        m.points = flower::ring_of_shape(r, k);
        marks_.push_back(std::move(m));
    }
}

// The live cassette's flower, sized 2 E^(1 + 2k/7) (1 - 0.1k), every smoothed point kept, the
// areas following each shape drawn.
void Cassette_Multi_Mode::random_polygons(double s) {
    std::array<double, kFrequencies> at{};
    for (int k = 0; k < kFrequencies; ++k) at[size_t(k)] = frequency_energy(k);
    std::array<int, kBins> assigned{};
    for (int& a : assigned) a = int(randi_range(0, kFrequencies - 1));
    for (int k = 0; k < kFrequencies; ++k) {
        const double E = at[size_t(k)];
        // A shape this weak is skipped whole: it adds no mark, calls no `fall` and leaves the
        // areas to the other shapes.
        if (E < flower::kMinShapeEnergy) continue;
        // Later shapes shrink faster with low energy: at E = 0.5 the first has size 1.0, the
        // seventh about 0.12.
        const double size = 2.0 * std::pow(E, 1.0 + 2.0 * k / 7.0) * (1.0 - 0.1 * k);
        std::array<double, kBins> r{};
        for (int i = 0; i < kBins; ++i)
            r[size_t(i)] = (s + kMaxHeight * fall(i, at[size_t(assigned[size_t(i)])])) * size;
        flower::blend_seam(r);
        for (int i = 0; i < kBins; ++i) follow(i, s, r[size_t(i)], k);
        Mark m = Mark::make(Mark::Smooth, drawing_colour(k), {}, 0, kLineWidth);
        // Opacity follows the shape's energy, with a floor of 0.1 so that a faint one can still be
        // seen.
        m.colour.a = float(std::max(E, 0.1));
        m.points = flower::ring_of_shape(r, k);
        marks_.push_back(std::move(m));
    }
}

MIR_REGISTER_SCRIPT(Cassette_Multi_Mode, "Objects/RadioCassette/Cassette_Multi_Mode") {
    using C = Cassette_Multi_Mode;
    c.property("current_draw_mode", &C::current_draw_mode).exported();
    c.method("update_color_mapping", &C::update_color_mapping);
}

}  // namespace mir::game
