// The spectrum displays of "Master" (its analyzer in slot 1). The two radial displays draw 35
// coloured spokes that grow with the energy of their bands (peaks fall by 0.01 a frame) around an
// inner ring that swells with the overall loudness, and turn with their player's position; the
// first plays the newest recording "cassette0.wav" itself in a loop, the second shows what its
// scene gives its player `AudioStreamPlayer2D`. The two differ only by a row of `Kind`.
// `show_spectrum` draws 16 white bars, unsmoothed.
//
// The state is computed once a frame (`advance`) and drawn from there.
#pragma once

#include <array>
#include <functional>

#include "engine/core/rect2.h"
#include "engine/scene/node2d.h"

namespace mir::game {

// Energy of [low, high] Hz on a scale whose floor is `min_db` below 0 dB.
using BandEnergy = std::function<double(double low, double high)>;

class Analyzer : public Node2D {
    MIR_CLASS(Analyzer, Node2D)
public:
    static constexpr int VU_COUNT = 35;
    static constexpr double FREQ_MAX = 20000.0;
    static constexpr double MAX_HEIGHT = 116.0;
    static constexpr double MAX_RADIUS_SMALL = 1.0;
    static constexpr double MIN_DB = 100.0;
    struct Kind {
        bool plays_newest;    // loads "cassette0.wav" and loops it
        double overall_high;  // Hz: the overall band is 0 to this
        double spin;          // degrees per second of playback
        bool reverse_below;   // turns the other way below overall energy 0.8
        double line_width;
    };

    std::array<double, VU_COUNT> prev_energy{};
    double prev_small_radius = 0.0;
    // What the last frame computed: nothing is drawn when `shown` is false.
    bool shown = false;
    double overall = 0.0;

    // One frame of the display from `energy` and the player's position in seconds.
    void advance(const BandEnergy& energy, bool playing, double position);
    // The colour of the map key nearest to `hz`.
    static Color colour_for(double hz);
    // The top frequency of spoke `i`.
    static double band_top(int i) { return (i + 1) * FREQ_MAX / VU_COUNT; }

    void _on_AudioStreamPlayer2D_finished();
    void ready() override;
    void process(double dt) override;
    void draw(Canvas& c) override;

protected:
    virtual const Kind& kind() const;
};

class Analyzer2 : public Analyzer {
    MIR_CLASS(Analyzer2, Analyzer)
protected:
    const Kind& kind() const override;
};

class show_spectrum : public Node2D {
    MIR_CLASS(show_spectrum, Node2D)
public:
    static constexpr int VU_COUNT = 16;
    static constexpr double FREQ_MAX = 11050.0;
    static constexpr double WIDTH = 400.0, HEIGHT = 100.0;
    static constexpr double MIN_DB = 60.0;

    std::array<double, VU_COUNT> heights{};  // px, bar 1 first

    void advance(const BandEnergy& energy);
    // Bar `i` (1..16) as drawn.
    static Rect2 bar(int i, double height) { return {WIDTH / VU_COUNT * i, HEIGHT - height, WIDTH / VU_COUNT, height}; }

    void process(double dt) override;
    void draw(Canvas& c) override;
};

}  // namespace mir::game
