// The multi-mode cassette (scene "Objects/RadioCassette/Cassette_Multi_Mode"): the first-version
// form with eleven ways of drawing the spectrum around itself, chosen by `current_draw_mode` and
// read every frame; the mode also decides whether and how the seven colour areas follow the
// music. Its drawing colours follow the drawing frequencies through `color_mapping`, rebuilt on
// entering the tree and before every load, so the values a scene gives take effect. It blooms
// in on entering the tree and blooms out ("debloom") when put away or when a fire hit ends the
// throw.
#pragma once

#include <set>

#include "game/Objects/RadioCassette/spectrum_cassette.h"

namespace mir::game {

class Cassette_Multi_Mode : public SpectrumCassette {
    MIR_CLASS(Cassette_Multi_Mode, SpectrumCassette)
public:
    enum DrawMode {
        NORMAL,
        CUBE,
        OUTLINED_CIRCLES,
        POLYGONS,
        CONNECTED_LINES,
        FREQUENCY_WAVE,
        CERCLES_CENTRE,
        MULTI_WAVE_FREQ,
        RANDOMULTI_WAVE_FREQ,
        TRI_WAVE_MOD,
        RANDOMULTI_POLYGNON,
    };
    static constexpr int kModes = RANDOMULTI_POLYGNON + 1;

    Cassette_Multi_Mode();

    int64_t current_draw_mode = NORMAL;

    void update_color_mapping();
    // The mode drawn this frame: an unknown value draws as NORMAL.
    DrawMode mode() const;

    void ready() override;

protected:
    void analyse(double overall) override;
    void before_load() override { update_color_mapping(); }
    void before_put_away() override;
    void fire_hit_ends_throw() override;

private:
    void bins_with_spin(double overall, DrawMode m);
    void polygons(double s);
    void connected_lines(double s);
    void frequency_wave(double s);
    void centred_circles(double s);
    void waves(double s, bool random);
    void random_polygons(double s);
    // Bin i's area follows a circle of radius `r` around the inner radius, in the direction of
    // its point in the shape or wave `shape` (turned by shape x pi / 7).
    void follow(int bin, double s, double r, int shape);
    Color bin_colour(int bin) const;

    mutable std::set<int64_t> reported_;  // unknown modes already reported
};

}  // namespace mir::game
