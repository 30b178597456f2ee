/*
 * Turns the spectrum of the playing cassette into marks to draw and into collision shapes for its
 * colour areas. Each frame `process` has the energies analysed; this fills `marks_`, which `draw`
 * paints, and `plan_`, which `apply_areas` passes on to the scene's shapes. The variants share all
 * of this and differ by the `Form` given to the constructor, which selects the analysis, the
 * sizes, the spin and the methods called on bodies. A body entering a colour area goes to
 * `colour_area_entered`, apart from the frame loop.
 */
#include "game/Objects/RadioCassette/spectrum_cassette.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/core/rect2.h"
#include "engine/os/random.h"
#include "engine/physics/area_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/RadioCassette/cassette_flower.h"
#include "game/common/colour_waves.h"

namespace mir::game {

namespace forms {

namespace {
// The last bin of each area. The values must ascend, because `area_of` takes the first one not
// below the bin, and `decides` lets these bins alone shape the areas.
constexpr std::array<int, kAreas> kLastBin{2, 4, 9, 14, 19, 29, 34};
constexpr double kMinRadius = 0.5;  // an area's circle never shrinks to nothing
}  // namespace

Color colour_of(const ColourMap& m, double hz) {
    const std::pair<double, Color>* best = nullptr;
    // The map needs no order, as every entry is compared. On a tie the earlier entry wins: 2500 Hz
    // between keys 2000 and 3000 takes the colour of 2000. An empty map gives white.
    for (const auto& p : m)
        if (!best || std::fabs(p.first - hz) < std::fabs(best->first - hz)) best = &p;
    return best ? best->second : Color{1, 1, 1, 1};
}

// Bin 7 is above 2 and 4 but not above 9, so it belongs to area 2. A bin past the last limit falls
// into the last area.
int area_of(int bin) {
    for (int a = 0; a < kAreas; ++a)
        if (bin <= kLastBin[size_t(a)]) return a;
    return kAreas - 1;
}

bool decides(int bin) { return std::find(kLastBin.begin(), kLastBin.end(), bin) != kLastBin.end(); }

Vector2 direction_of(int bin) {
    static const std::array<Vector2, kBins> table = [] {
        std::array<Vector2, kBins> t{};
        for (int i = 0; i < kBins; ++i) {
            const double th = i * 2.0 * M_PI / kBins;
            // Bin 0 points up, (0, -1), and the bins follow clockwise on a screen whose y grows
            // downwards.
            t[size_t(i)] = {std::sin(th), -std::cos(th)};
        }
        return t;
    }();
    return table[size_t(std::clamp(bin, 0, kBins - 1))];
}

// Neighbouring bins share a border, as `bin_high(i)` equals `bin_low(i + 1)`, so the bins cover 0
// to `kFreqMax` without a gap.
double bin_low(int bin) { return bin * kFreqMax / kBins; }
double bin_high(int bin) { return (bin + 1) * kFreqMax / kBins; }

void draw_marks(Canvas& c, const std::vector<Mark>& marks) {
    using flower::clamped;
    for (const Mark& m : marks) {
        const Color col = clamped(m.colour);
        switch (m.kind) {
            case Mark::Disc: c.draw_circle(m.at, std::max(m.size, 0.0), col); break;
            case Mark::Square: c.draw_rect(Rect2(m.at - Vector2{m.size / 2, m.size / 2}, {m.size, m.size}), col); break;
            case Mark::Ring: c.draw_arc(m.at, std::max(m.size, 0.0), 0, 2 * M_PI, 32, col, m.width); break;
            case Mark::Line: {
                if (!m.closed) {
                    c.draw_polyline(m.points, col, m.width);
                    break;
                }
                // The ring is closed on a copy, so the stored mark does not gain a point each time
                // it is drawn.
                std::vector<Vector2> p = m.points;
                if (!p.empty()) p.push_back(p.front());
                c.draw_polyline(p, col, m.width);
                break;
            }
            case Mark::Fill: {
                c.draw_colored_polygon(m.points, col);
                // The outline is a separate list because `points` may hold extra points that the
                // line does not need; an empty one means fill without a line.
                if (m.outline.empty()) break;
                std::vector<Vector2> p = m.outline;
                p.push_back(p.front());
                Color line = col;
                line.a = 1;
                c.draw_polyline(p, line, m.width);
                break;
            }
            case Mark::Smooth: {
                // `flower::smooth` takes a ring whose last point repeats the first. A single point
                // yields no samples, hence the size test before the fill.
                const std::vector<Vector2> p = flower::smooth(m.points);
                if (p.size() > 2) c.draw_colored_polygon(p, col);
                Color line = col;
                line.a = 1;
                c.draw_polyline(p, line, m.width);
                break;
            }
        }
    }
}

}  // namespace forms

using namespace forms;

namespace {

ColourMap defaults_mapping(const std::array<double, kFrequencies>& f, const std::array<Color, kFrequencies>& c) {
    ColourMap m;
    for (size_t k = 0; k < f.size(); ++k) m.emplace_back(f[k], c[k]);
    return m;
}

// Components on the 0-to-1 scale as the circle form gives them (255 is overbright).
constexpr Color raw(float r, float g, float b, float a) { return Color{r, g, b, a}; }

// `draw_marks` clamps these, so any component of 1 or more is drawn at full strength: (0, 255, 5)
// appears as cyan and (255, 12, 124) as white.
const ColourMap kCircleColours = {{0, raw(255, 0, 0, 0.5f)},        {2000, raw(255, 255, 0, 0.1f)},
                                  {3000, raw(0, 255, 5, 1)},        {7000, raw(255, 255, 0, 0.6f)},
                                  {11000, raw(255, 12, 124, 0.3f)}, {27000, raw(255, 0, 0, 1)}};
const ColourMap kLineColours = {{0, waves::rgb(220, 20, 60)},     {2000, waves::rgb(255, 69, 0)},
                                {3000, waves::rgb(255, 215, 0)},  {7000, waves::rgb(0, 255, 0)},
                                {11000, waves::rgb(0, 191, 255)}, {16000, waves::rgb(75, 0, 130)}};

Form make_first() {
    Form f;
    // Indexed by area: entry a is the method `colour_area_entered` calls on a body that enters
    // area a.
    f.calls = {"desimplantation_rouge", "desimplantation_orange",   "desimplantation_jaune",  "desimplantation_verte",
               "desimplantation_bleue", "desimplantation_violette", "desimplantation_blanche"};
    return f;
}

Form make_seven() {
    Form f = make_first();
    f.analysis = Form::SevenFrequencies;
    return f;
}

Form make_circle() {
    Form f;
    f.switch_areas = false;
    f.calls = {"desimplantation",       "desimplantation_jaune", "desimplantation_verte", "desimplantation_bleue",
               "desimplantation_verte", "desimplantation_verte", "desimplantation"};
    f.needs_plain = true;
    f.burns = false;
    // Below an overall energy of 0.8 the cassette turns backwards; from there up it turns
    // forwards, at the same speed on both sides of 2.
    f.spin = 400, f.low = 0.8, f.spin_low = -400, f.high = 2, f.spin_high = 400;
    f.loading = "Chemin du fichier audio :";
    f.mapping = &kCircleColours;
    return f;
}

Form make_line() {
    // Starts from the circle form, so it keeps the settings not replaced below, such as
    // `needs_plain`, `burns` and the spin limits 0.8 and 2. A change to those in `make_circle`
    // reaches this form too.
    Form f = make_circle();
    f.drawing = Form::Spokes;
    f.segments = true;
    f.calls = {"desimplantation",       "desimplantation_jaune", "desimplantation_verte", "desimplantation_bleue",
               "desimplantation_jaune", "desimplantation_verte", "desimplantation_bleue"};
    f.emission = false;
    f.volume_db = 0;
    f.min_db = 100;
    f.max_height = 116;
    f.inner_factor = 4;
    f.spin = 10, f.spin_low = -10, f.spin_high = 10;
    f.mapping = &kLineColours;
    return f;
}

const Form kSeven = make_seven();
const Form kCircle = make_circle();
const Form kLine = make_line();

// Gives null for an empty list, a null object or an object that is not a `Node`;
// `colour_area_entered` ignores null.
Node* as_node(const Args& a) {
    return a.empty() || !a[0].as_object() ? nullptr : dynamic_cast<Node*>(a[0].as_object());
}

}  // namespace

const Form& SpectrumCassette::first_version() {
    // A function-local static is built on the first call, so this form can be used even while
    // globals of other units are being initialised.
    static const Form f = make_first();
    return f;
}

SpectrumCassette::SpectrumCassette(const Form& form) : colours(flower::Settings::default_colours()), form_(form) {
    min_db_ = form.min_db;
    // Built at creation: the default drawing frequencies paired with the default colours.
    color_mapping = form.mapping ? *form.mapping : defaults_mapping(frequencies, colours);
}

Cassette_7_colision::Cassette_7_colision() : SpectrumCassette(kSeven) {}
Cassette_cercle::Cassette_cercle() : SpectrumCassette(kCircle) {}
Cassette_ligne::Cassette_ligne() : SpectrumCassette(kLine) {}

// ---- lifecycle -------------------------------------------------------------------------------

void SpectrumCassette::ready() {
    ThrownBody::ready();
    // Node names count from 1 and areas from 0: "Couleur1" is area 0. The lambda captures a by
    // value, since it runs long after the loop has ended. The shape is looked up here once so that
    // `apply_areas` needs no path search per frame.
    for (int a = 0; a < kAreas; ++a) {
        const std::string name = "Couleur" + std::to_string(a + 1);
        if (auto* area = get_node_as<Area2D>(name))
            area->connect("body_entered", Callable::bound(this, [this, a](const Args& args) {
                              colour_area_entered(a, as_node(args));
                          }));
        shapes_[size_t(a)] = NodeRef(get_node_as<CollisionShape2D>(name + "/CollisionShape2D"));
    }
    if (auto* z = get_node_as<Area2D>("ZoneZik"))
        z->connect("body_entered", Callable(this, "_on_ZoneZik_body_entered"));
    if (form_.burns) connect_fire_area();
    if (form_.emission && !run_emission_texture1.empty())
        if (auto* s = get_node_as<Sprite>("Cassette/Emission")) s->set_texture(run_emission_texture1);
    // From zero, the first readings are taken as they come instead of falling from an old peak.
    prev_energy.fill(0.0);
    list_files_logged();
    // The test also protects the range: an empty list would ask for a number between 0 and -1.
    if (!available_files.empty()) load_and_play_cassette(randi_range(0, int64_t(available_files.size()) - 1));
}

void SpectrumCassette::load_and_play_cassette(int64_t index) {
    before_load();
    load_listed(index, form_.volume_db, form_.loading);
}

void SpectrumCassette::select_next_cassette() {
    move_cursor(1, int64_t(available_files.size()));
    load_and_play_cassette(cassette_index);
}

void SpectrumCassette::select_previous_cassette() {
    move_cursor(-1, int64_t(available_files.size()));
    load_and_play_cassette(cassette_index);
}

void SpectrumCassette::physics_process(double) {
    if (!form_.burns) return;
    if (int64_t i = cursor_moved(); i >= 0) load_and_play_cassette(i);
}

void SpectrumCassette::process(double) {
    restart_on_action();
    if (!closing_ && !boule_de_feu_active) analyse_frame();
}

void SpectrumCassette::analyse_frame() {
    AudioStreamPlayer2D* p = player();
    // Without a reading the drawing is emptied, but `apply_areas` is not reached, so the collision
    // shapes stay as the last analysed frame left them.
    if (!p || !p->is_playing() || !has_reading()) {
        marks_.clear();
        return;
    }
    marks_.clear();
    analyse(range_energy(0, 1500));
    apply_areas();
}

void SpectrumCassette::draw(Canvas& c) { draw_marks(c, marks_); }

void SpectrumCassette::range_cassette() {
    before_put_away();
    // The flag stops `process` from analysing again. Hiding the node and turning both process
    // calls off before `queue_free` keeps it inactive for as long as it still exists.
    closing_ = true;
    marks_.clear();
    if (form_.burns)
        if (SceneTree* t = get_tree()) waves::set_analyzer_slot(*t, false);
    hide();
    set_process(false);
    set_physics_process(false);
    queue_free();
}

// Once the marks are cleared they stay empty while `boule_de_feu_active` is set, because `process`
// then skips the analysis.
void SpectrumCassette::on_ignite() {
    for (int a = 0; a < kAreas; ++a)
        if (auto* area = get_node_as<Area2D>("Couleur" + std::to_string(a + 1))) area->set_monitoring(false);
    marks_.clear();
}

// ---- analysis --------------------------------------------------------------------------------

double SpectrumCassette::bin_energy(int bin) const { return range_energy(bin_low(bin), bin_high(bin)); }

double SpectrumCassette::frequency_energy(int k) const {
    const double f = frequencies[size_t(k)];
    return range_energy(f - kHalfRange, f + kHalfRange);
}

Color SpectrumCassette::drawing_colour(int k) const { return colours[size_t(std::clamp(k, 0, kFrequencies - 1))]; }

// A rise is followed at once, a drop by one `kFall` per call. Both analyses call this once per bin
// and frame; a second call in the same frame would make peaks fall twice as fast.
double SpectrumCassette::fall(int i, double e) {
    double& prev = prev_energy[size_t(i)];
    if (e < prev) e = prev - kFall;
    prev = e;
    return e;
}

double SpectrumCassette::inner_radius_with_fall(double overall) {
    double s = form_.inner_factor * overall;
    if (s < prev_small_radius) s = prev_small_radius - kRadiusFall;
    prev_small_radius = s;
    return s;
}

void SpectrumCassette::spin(double overall) {
    AudioStreamPlayer2D* p = player();
    if (!p) return;
    const double speed = overall < form_.low ? form_.spin_low : overall > form_.high ? form_.spin_high : form_.spin;
    // The angle is computed from the playback position, not added up. At 12 s a speed of 10 gives
    // 120 degrees, and a change to -10 moves it straight to -120. Seeking or restarting the sound
    // moves the angle as well.
    set_rotation_degrees(p->get_playback_position() * speed);
}

// Replaces any plan the area already has for this frame; nothing reaches the scene before
// `apply_areas`.
void SpectrumCassette::plan_circle(int bin, Vector2 centre, double radius, bool on) {
    plan_[size_t(area_of(bin))] = {true, centre, Shape2D::circle(std::max(radius, kMinRadius)), on};
}

void SpectrumCassette::apply_areas() {
    for (int a = 0; a < kAreas; ++a) {
        AreaPlan& want = plan_[size_t(a)];
        if (!want.set) continue;
        // A plan is used up once, so an area that the next analysis leaves out keeps its current
        // shape.
        want.set = false;
        AreaPlan& had = applied_[size_t(a)];
        // `applied_` records what the shape last received, and just the parts that differ are sent
        // again. Before the first time `had.set` is false, which sends all three.
        if (had.set && had.centre == want.centre && had.shape == want.shape && had.on == want.on) continue;
        auto* s = shapes_[size_t(a)].as<CollisionShape2D>();
        if (!s) continue;
        if (had.centre != want.centre || !had.set) s->set_position(want.centre);
        if (!(had.shape == want.shape) || !had.set) s->set_shape(want.shape);
        if (had.on != want.on || !had.set) s->set_disabled(!want.on);
        had = want;
        // The copy brought over the flag cleared above; left false, it would make every later plan
        // be sent in full.
        had.set = true;
    }
}

void SpectrumCassette::analyse(double overall) {
    if (form_.analysis == Form::SevenFrequencies) analyse_seven();
    else analyse_bins(overall);
}

// When silent it returns before `fall`, so the peaks wait at their height and resume falling with
// the sound.
void SpectrumCassette::analyse_bins(double overall) {
    if (overall <= 0) return;  // nothing drawn, the areas as they are
    spin(overall);
    const double s = inner_radius_with_fall(overall);
    for (int i = 0; i < kBins; ++i) {
        const double e = fall(i, bin_energy(i));
        const Vector2 d = direction_of(i);
        const Color col = colour_of(color_mapping, bin_high(i));
        // With an inner factor of 4 and a height of 116, overall 0.5 and e = 0.25 give s = 2 and
        // reach = 31. A spoke then runs from 2 to 31 along d; a disc has its centre at distance 2
        // and radius 31.
        const double reach = s + form_.max_height * e;
        if (form_.drawing == Form::Spokes) {
            Mark m = Mark::make(Mark::Line, col);
            m.points = {d * s, d * reach};
            marks_.push_back(std::move(m));
            if (decides(i)) {
                plan_[size_t(area_of(i))] = {true, {0, 0}, Shape2D::segment(d * s, d * reach), true};
            }
        } else {
            marks_.push_back(Mark::make(Mark::Disc, col, d * s, reach));
            // Without `switch_areas` the area is on at any energy; otherwise its deciding bin must
            // reach the area's threshold.
            if (decides(i)) plan_circle(i, d * s, reach, !form_.switch_areas || e >= thresholds[size_t(area_of(i))]);
        }
    }
}

void SpectrumCassette::analyse_seven() {
    constexpr double kInner = 20;
    std::array<double, kFrequencies> at{};
    for (int k = 0; k < kFrequencies; ++k) at[size_t(k)] = frequency_energy(k);
    for (int i = 0; i < kBins; ++i) {
        // The bins take the seven readings in turn. The deciding bins 2, 4, 9, 14, 19, 29 and 34
        // therefore read frequencies 2, 4, 2, 0, 5, 1 and 6, and `thresholds` is still indexed by
        // area, not by frequency.
        const double e = fall(i, at[size_t(i % kFrequencies)]);
        if (decides(i))
            plan_circle(i, direction_of(i) * kInner, kInner + form_.max_height * e,
                        e >= thresholds[size_t(area_of(i))]);
    }
    for (int k = 0; k < kFrequencies; ++k) {
        // The polygons use the readings without the fall, so a shape can shrink at once while the
        // collision circles follow step by step.
        const double E = at[size_t(k)];
        if (E < flower::kMinShapeEnergy) continue;
        const double R = (kInner + form_.max_height * E) * 2.0 * std::pow(E, 1.0 + 2.0 * k / 7.0);
        const double offset = k * M_PI / 7.0;
        Mark m = Mark::make(Mark::Fill, drawing_colour(k));
        // Replaces the alpha of the drawing colour: E = 0.3 gives 0.9 and E = 0.95 gives 0.95.
        m.colour.a = float(std::max(E, 0.9));
        m.width = 2;
        for (int j = 0; j < kBins; ++j) {
            auto corner = [&](int n) {
                const double th = n * 2.0 * M_PI / kBins + offset;
                return Vector2{std::sin(th), -std::cos(th)} * R;
            };
            // For the last j, corner j + 1 is a full turn on from corner 0, so the final midpoint
            // closes the shape without wrapping the index.
            const Vector2 a = corner(j), b = corner(j + 1);
            m.outline.push_back(a);
            m.points.push_back(a);
            m.points.push_back((a + b) / 2.0);
        }
        marks_.push_back(std::move(m));
    }
}

// ---- hits ------------------------------------------------------------------------------------

void SpectrumCassette::colour_area_entered(int area, Node* body) {
    if (!body || boule_de_feu_active || area < 0 || area >= kAreas) return;
    const char* entry = form_.calls[size_t(area)];
    if (form_.needs_plain && !body->has_method(waves::kPlain)) return;
    // `take_hit` must come last: it is asked once the body is known to have the method, so a body
    // that cannot respond does not use up a hit.
    if (!body->has_method(entry) || !take_hit()) return;
    body->call(entry);
}

void SpectrumCassette::_on_ZoneZik_body_entered(Node* body) { waves::send_plain(body); }

// ---- registration ----------------------------------------------------------------------------

namespace {
template <class C>
void register_drawing(ClassBuilder<C>& c) {
    for (int k = 0; k < kFrequencies; ++k) {
        const std::string n = std::to_string(k + 1);
        // Property names count from 1 and the arrays from 0, so "frequency1" is `frequencies[0]`.
        // The accessors hold their own copy of the index because they outlive the loop.
        const size_t i = size_t(k);
        c.property(
             "frequency" + n, [i](const C& s) { return s.frequencies[i]; },
             [i](C& s, const Value& v) { s.frequencies[i] = v.as_float(); }, Value::Type::Float)
            .exported();
        // Sets `colours` alone. `color_mapping` was filled in the constructor, so a new value
        // shows in `analyse_seven`, while `analyse_bins` goes on using the map.
        c.property(
             "color_frequency" + n, [i](const C& s) { return s.colours[i]; },
             [i](C& s, const Value& v) { s.colours[i] = v.as_color(); }, Value::Type::Color)
            .exported();
        c.property(
             "energy_threshold" + n, [i](const C& s) { return s.thresholds[i]; },
             [i](C& s, const Value& v) { s.thresholds[i] = v.as_float(); }, Value::Type::Float)
            .exported();
    }
}
}  // namespace

MIR_REGISTER_SCRIPT(SpectrumCassette, "Objects/RadioCassette/SpectrumCassette") {
    using C = SpectrumCassette;
    register_drawing(c);
    c.property("run_emission_texture1", &C::run_emission_texture1).exported();
    c.property("prev_small_radius", &C::prev_small_radius);
    c.method("load_and_play_cassette", &C::load_and_play_cassette);
    c.method("select_next_cassette", &C::select_next_cassette);
    c.method("select_previous_cassette", &C::select_previous_cassette);
    c.method("range_cassette", &C::range_cassette);
    c.method("_on_ZoneZik_body_entered", &C::_on_ZoneZik_body_entered);
    register_fire(c);
}

MIR_REGISTER_SCRIPT(Cassette_1_ere_verion, "Objects/RadioCassette/Cassette_1_ere_verion") {}
// The last three classes list no members here; what sets them apart is the form their constructors
// pass on.
MIR_REGISTER_SCRIPT(Cassette_7_colision, "Objects/RadioCassette/Cassette_7_colision") {}
MIR_REGISTER_SCRIPT(Cassette_cercle, "Objects/RadioCassette/Cassette_cercle") {}
MIR_REGISTER_SCRIPT(Cassette_ligne, "Objects/RadioCassette/Cassette_ligne") {}

}  // namespace mir::game
