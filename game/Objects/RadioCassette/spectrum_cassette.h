// The earlier thrown-cassette forms a scene may throw instead of the live cassette: the first
// version `Cassette_1_ere_verion`, the seven-collision form `Cassette_7_colision`, the circle form
// `Cassette_cercle` and the line form `Cassette_ligne` (and, on the same base, the multi-mode
// cassette). Each plays a random recording in a loop and, once a frame, reads the spectrum: 35
// bins over 0 .. 20000 Hz (or, in the seven-collision form, the seven drawing frequencies), whose
// shapes it draws around itself and whose energies move and switch its seven colour areas
// `Couleur1` .. `Couleur7`. A body entering a colour area gets that area's entry point (one hit
// per period of the shared debounce `BufferDetect`); a body entering `ZoneZik` gets the plain
// `desimplantation()` at once, whatever the music. The first version and the seven-collision
// form burn like the live cassette, take "LT" and "RT", and switch the analyzer slot on at the
// start and off when put away; the circle and line forms do none of that.
//
// The frame's analysis runs in `process` (so the areas follow the music headless too); the
// drawing only shows what it found.
//
// Scene layout (every node optional): `Cassette` (sprite; child `Emission`), `Son`, `Couleur1`
// .. `Couleur7` (areas, one `CollisionShape2D` each), `ZoneZik` (area), `AreaFeu` (area),
// `Flamme` (hidden until fire), `BufferDetect` (timer).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/shape_2d.h"
#include "game/Objects/RadioCassette/ThrownBody.h"

namespace mir {
class Canvas;
}

namespace mir::game {

namespace forms {

constexpr int kBins = 35;  // VU_COUNT
constexpr int kAreas = 7;
constexpr int kFrequencies = 7;
constexpr double kFreqMax = 20000.0;
constexpr double kFall = 0.01;        // a bin's energy falls at most this much a frame
constexpr double kRadiusFall = 0.2;   // the inner radius's fall a frame
constexpr double kHalfRange = 100.0;  // a drawing frequency reads +- this many Hz

// Frequency (Hz) to colour; the key nearest to a frequency gives its colour, the earlier winning a tie.
using ColourMap = std::vector<std::pair<double, Color>>;
Color colour_of(const ColourMap& m, double hz);

// The area (0 .. 6) a bin or point belongs to, and whether it is the last of its group.
int area_of(int bin);
bool decides(int bin);
// Bin i's direction: angle 0 up, growing clockwise on screen.
Vector2 direction_of(int bin);
double bin_low(int bin);
double bin_high(int bin);

// One thing drawn this frame.
struct Mark {
    enum Kind { Disc, Square, Ring, Line, Fill, Smooth };
    Kind kind = Disc;
    Color colour;
    Vector2 at;                    // Disc, Square, Ring: the centre
    double size = 0;               // Disc, Ring: radius; Square: side
    double width = 1;              // lines
    std::vector<Vector2> points;   // Line: a polyline; Fill: a polygon outlined corner to corner;
                                   // Smooth: a closed ring, smoothed when drawn
    bool closed = false;           // Line: joined back to the first point
    std::vector<Vector2> outline;  // Fill: the corners outlined (closed), empty for none

    static Mark make(Kind k, Color c, Vector2 at = {}, double size = 0, double width = 1) {
        Mark m;
        m.kind = k, m.colour = c, m.at = at, m.size = size, m.width = width;
        return m;
    }
};
void draw_marks(Canvas& c, const std::vector<Mark>& marks);

// A colour area's shape and state for this frame.
struct AreaPlan {
    bool set = false;
    Vector2 centre;
    Shape2D shape;
    bool on = true;
};

// What sets one form apart.
struct Form {
    enum Analysis { Bins, SevenFrequencies, Modes };
    enum Drawing { Discs, Spokes };
    Analysis analysis = Bins;
    Drawing drawing = Discs;
    bool segments = false;     // the areas are the drawn spokes, not circles
    bool switch_areas = true;  // an area is on only at or above its threshold
    std::array<const char*, kAreas> calls{};
    bool needs_plain = false;  // the body must also have the plain desimplantation()
    bool burns = true;         // fire mode, "LT" / "RT", the analyzer slot
    bool emission = true;      // the sprite's emission texture
    double volume_db = 10;
    double min_db = 60;
    double max_height = 57;
    double inner_factor = 20;  // inner radius per unit of the overall level
    // Rotation, degrees per second of playback: `spin`, or `spin_low` below `low`, or
    // `spin_high` above `high`.
    double spin = 400, low = 0.5, spin_low = 200, high = 0.9, spin_high = 800;
    const char* loading = "Chargement de la cassette :";
    const ColourMap* mapping = nullptr;  // fixed; null: built from the drawing settings
};

}  // namespace forms

class SpectrumCassette : public ThrownBody {
    MIR_CLASS(SpectrumCassette, ThrownBody)
public:
    explicit SpectrumCassette(const forms::Form& form = first_version());

    // ---- exported ----
    std::array<double, forms::kFrequencies> frequencies{0, 2000, 3000, 7000, 9000, 15000, 27000};
    std::array<Color, forms::kFrequencies> colours;
    std::array<double, forms::kAreas> thresholds{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    std::string run_emission_texture1;

    // ---- run time ----
    std::array<double, forms::kBins> prev_energy{};
    double prev_small_radius = 0;
    forms::ColourMap color_mapping;

    // ---- interface ----
    void load_and_play_cassette(int64_t index);
    void select_next_cassette();
    void select_previous_cassette();
    void range_cassette();

    // ---- signals ----
    void colour_area_entered(int area, Node* body);
    void _on_ZoneZik_body_entered(Node* body);

    const forms::Form& form() const { return form_; }
    const std::vector<forms::Mark>& marks() const { return marks_; }
    // The analysis of one frame (what `process` runs).
    void analyse_frame();

    void ready() override;
    void physics_process(double dt) override;
    void process(double dt) override;
    void draw(Canvas& c) override;

    static const forms::Form& first_version();

protected:
    // The form's analysis: marks to draw and areas to set; false when the frame changes nothing.
    virtual void analyse(double overall);
    virtual void before_load() {}
    virtual void before_put_away() {}
    void on_ignite() override;
    bool switches_analyzer() const override { return form_.burns; }
    bool can_burn() const override { return form_.burns; }

    // Bin i's energy with the fall (stored) or without it.
    double bin_energy(int bin) const;
    double fall(int i, double e);
    // The inner radius of the overall level, with its fall.
    double inner_radius_with_fall(double overall);
    // The spin of the playback position for the overall level.
    void spin(double overall);
    // The bin analysis: marks and areas of the first version, circle and line forms.
    void analyse_bins(double overall);
    void analyse_seven();
    void plan_circle(int bin, Vector2 centre, double radius, bool on);
    void apply_areas();
    double frequency_energy(int k) const;
    Color drawing_colour(int k) const;

    const forms::Form& form_;
    std::vector<forms::Mark> marks_;
    std::array<forms::AreaPlan, forms::kAreas> plan_{};
    std::array<forms::AreaPlan, forms::kAreas> applied_{};
    std::array<NodeRef, forms::kAreas> shapes_{};  // each area's shape
};

class Cassette_1_ere_verion : public SpectrumCassette {
    MIR_CLASS(Cassette_1_ere_verion, SpectrumCassette)
};

class Cassette_7_colision : public SpectrumCassette {
    MIR_CLASS(Cassette_7_colision, SpectrumCassette)
public:
    Cassette_7_colision();
};

class Cassette_cercle : public SpectrumCassette {
    MIR_CLASS(Cassette_cercle, SpectrumCassette)
public:
    Cassette_cercle();
};

class Cassette_ligne : public SpectrumCassette {
    MIR_CLASS(Cassette_ligne, SpectrumCassette)
public:
    Cassette_ligne();
};

}  // namespace mir::game
