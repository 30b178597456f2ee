// The earlier thrown-cassette forms and the multi-mode cassette on injected readings: which
// bins move and switch which areas and what each area calls, per form; the 17 kHz tone against
// 15.7 kHz; the circle form's double method test; ZoneZik without debounce; the line form's
// spin; the colour of a bin; nothing after ignition; the multi-mode cassette's modes, sizes and
// bad mode; and three drawing modes as golden pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/os/random.h"
#include "engine/physics/area_2d.h"
#include "engine/render/software_canvas.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Objects/RadioCassette/Cassette_Multi_Mode.h"
#include "game/Objects/RadioCassette/Distributeur_K7.h"
#include "game/Objects/RadioCassette/spectrum_cassette.h"
#include "game/World/Test/Recepteur.h"
#include "game/common/names.h"
#include "game/support/game_fixture.h"
#include "game/support/recordings.h"
#include "support/golden.h"

namespace mir {
namespace {

using game::Cassette_Multi_Mode;
using game::Recepteur;
using game::SpectrumCassette;
namespace forms = game::forms;
using M = Cassette_Multi_Mode;

// Checks the thrown cassettes without real sound analysis: a test loads a small level with
// throw_form() or multi(), replaces the cassette's energy_source with a fake, and calls step() so
// the cassette reads it. The results are then read from the area shapes, the marks to be drawn and
// the calls counted by the receiver. The fake has to be set after the throw, because it belongs to
// that one cassette, and before the step that should use it. The fakes answer the range 0 to 1500
// Hz separately, since the forms take their inner radius from it.
constexpr double kOverall = 0.6;  // the energy over 0 .. 1500 Hz the fakes give

// k7 points into the level loaded last. Another throw replaces that level, so pointers taken from
// the earlier one must not be used afterwards.
class FormsTest : public test::GameTest {
protected:
    // A level with the form floating at the origin and a receiver far away.
    SpectrumCassette* throw_form(const std::string& scene, const std::string& props = "") {
        // Counts across all tests in the process, so a generated level never reuses the name of
        // one registered earlier.
        static int n = 0;
        const std::string name = "Test/FormsLevel" + std::to_string(++n);
        // props is pasted as raw JSON pairs after gravity_scale, with the comma added only when
        // there is something to add. The receiver at x = 400 is well outside the circles, which
        // reach at most 12 + 69 = 81 px at the overall level of 0.6.
        std::string text = R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
          {"instance": ")" +
                           scene + R"(", "name": "K7", "properties": {"gravity_scale": 0)" +
                           (props.empty() ? "" : ", " + props) + R"(}},
          {"instance": "World/Test/Recepteur", "name": "R", "properties": {"position": [400, 0]}}]}})";
        SceneLibrary::get().add_virtual(name, text);
        Node* root = load_level(name);
        k7 = root ? root->get_node_as<SpectrumCassette>("K7") : nullptr;
        EXPECT_NE(k7, nullptr);
        return k7;
    }
    // A loud tone at `hz` alone, the overall level at kOverall.
    void tone(double hz, double overall = kOverall) {
        // Both values are captured by copy because the function outlives this call. The range test
        // is half-open, so a tone exactly on a border counts for the upper bin only.
        k7->energy_source = [hz, overall](double lo, double hi) {
            if (lo == 0 && hi == 1500) return overall;
            return lo <= hz && hz < hi ? 1.0 : 0.0;
        };
    }
    // Areas count from 0 in the code and from 1 in the node names: area 5 is "Couleur6".
    CollisionShape2D* shape(int area) const {
        return k7->get_node_as<CollisionShape2D>("Couleur" + std::to_string(area + 1) + "/CollisionShape2D");
    }
    // Looked up anew on each call, so it finds the receiver of the current level after another
    // throw.
    Recepteur* rec() { return tree->current_scene()->get_node_as<Recepteur>("R"); }
    // Returns copies of the shapes, so a result taken before a step can be compared with one taken
    // after it.
    std::array<Shape2D, forms::kAreas> shapes() const {
        std::array<Shape2D, forms::kAreas> out;
        for (int a = 0; a < forms::kAreas; ++a) out[size_t(a)] = shape(a)->get_shape();
        return out;
    }

    SpectrumCassette* k7 = nullptr;
};

// For each area, the bin whose energy decides whether it is on. In the seven-collision form the
// same number modulo 7 picks a drawing frequency instead.
constexpr std::array<int, 7> kDeciding{2, 4, 9, 14, 19, 29, 34};
// The centre of the bin, so that a tone placed there is clear of both borders.
double middle_of(int bin) { return (forms::bin_low(bin) + forms::bin_high(bin)) / 2; }

TEST_F(FormsTest, AreasBinsAndCallsPerForm) {
    struct Form {
        const char* scene;
        bool switched;  // areas off below their threshold
        bool seven;     // areas follow the drawing frequencies
        // The ending of the receiver method each area should call; an empty one stands for plain
        // desimplantation().
        std::array<const char*, 7> calls;
    };
    const Form table[] = {
        {"Objects/RadioCassette/Cassette_1_ere_verion",
         true,
         false,
         {"rouge", "orange", "jaune", "verte", "bleue", "violette", "blanche"}},
        {"Objects/RadioCassette/Cassette_7_colision",
         true,
         true,
         {"rouge", "orange", "jaune", "verte", "bleue", "violette", "blanche"}},
        {"Objects/RadioCassette/Cassette_cercle", false, false, {"", "jaune", "verte", "bleue", "verte", "verte", ""}},
        {"Objects/RadioCassette/Cassette_ligne",
         false,
         false,
         {"", "jaune", "verte", "bleue", "jaune", "verte", "bleue"}},
    };
    // Puts a recording in place for the cassette. Its pitch plays no part in the checks, because
    // energy_source supplies the readings.
    test::write_tone(0, 440, 1.0);
    for (const Form& f : table) {
        for (int area = 0; area < forms::kAreas; ++area) {
            SCOPED_TRACE(std::string(f.scene) + " area " + std::to_string(area + 1));
            // A fresh level for each area, so neither the debounce nor the receiver's counts carry
            // over from the one before.
            throw_form(f.scene);
            // The seven-collision form's area reads the drawing frequency of its deciding point.
            const int last = kDeciding[size_t(area)];
            const double hz = f.seven ? k7->frequencies[size_t(last % 7)] : middle_of(last);
            tone(hz);
            step(1);
            for (int a = 0; a < forms::kAreas; ++a) {
                // Areas may share a drawing frequency: bins 2 and 9 both leave 2 modulo 7, so a
                // tone for area 1 also lights area 3. In the other forms just the chosen area is
                // lit.
                const bool lit = f.seven ? kDeciding[size_t(a)] % 7 == last % 7 : a == area;
                EXPECT_EQ(shape(a)->is_disabled(), f.switched && !lit) << "area " << a + 1;
            }
            if (!f.seven && std::string(f.scene).find("ligne") == std::string::npos) {
                // A circle of the inner radius plus 57 px per unit, around the inner radius.
                const double s = 20 * kOverall;
                // With the overall level at 0.6, s is 12. The tone gives its bin an energy of 1.0,
                // so the radius is 12 + 57 = 69 and the centre lies 12 px out.
                EXPECT_NEAR(shape(area)->get_radius(), s + 57, 1e-9);
                EXPECT_NEAR(shape(area)->get_position().length(), s, 1e-9);
            }
            const std::string entry =
                f.calls[size_t(area)][0] ? std::string("desimplantation_") + f.calls[size_t(area)] : "desimplantation";
            // Calls the handler directly, without waiting for physics to find an overlap. This
            // also reaches areas that are switched off. The total of 1 below rules out a second
            // call under another name.
            k7->colour_area_entered(area, rec());
            EXPECT_EQ(rec()->count(entry), 1) << entry;
            EXPECT_EQ(rec()->total(), 1);
        }
    }
}

TEST_F(FormsTest, FirstVersionTellsSeventeenKilohertzFromFifteenPointSeven) {
    test::write_tone(0, 440, 1.0);
    // 17 kHz falls in bin 29, which decides area 6, while 15.7 kHz falls in a lower bin that
    // decides no area.
    for (auto [hz, lit] : {std::pair{17000.0, true}, std::pair{15700.0, false}}) {
        SCOPED_TRACE(hz);
        throw_form(game::names::kFirstVersionCassette);
        tone(hz);
        step(1);
        EXPECT_EQ(!shape(5)->is_disabled(), lit);
        // A body entering at the cassette's centre meets every area that is on, and ZoneZik.
        rec()->set_global_position(k7->get_global_position());
        // Unlike the direct calls elsewhere, this goes through the physics, which needs steps to
        // notice the moved body and report it as entered.
        step(3);
        EXPECT_EQ(rec()->count("desimplantation_violette"), lit ? 1 : 0);
        EXPECT_EQ(rec()->count("desimplantation"), 1);
        // Two calls when area 6 is on, the violet one and the plain one from ZoneZik; with the
        // area off, ZoneZik's alone.
        EXPECT_EQ(rec()->total(), lit ? 2 : 1);
    }
}

TEST_F(FormsTest, CircleFormNeedsThePlainMethodToo) {
    test::write_tone(0, 440, 1.0);
    // A colour zone answers the blue wave but has no plain desimplantation().
    SceneLibrary::get().add_virtual("Test/FormsZone", R"({"root": {"type": "Node2D", "name": "Z", "children": [
      {"instance": "Objects/ZonesK7/Zone_Couleur_Cassette2", "name": "Zone"}]}})");
    // The area numbers differ because the forms order their colours differently: index 3 of the
    // circle form and index 4 of the first version both call the blue method. Any difference in
    // the outcome therefore comes from the form and not from the colour.
    for (auto [scene, area, hit] : {std::tuple{game::names::kCircleCassette, 3, false},
                                    std::tuple{game::names::kFirstVersionCassette, 4, true}}) {
        SCOPED_TRACE(scene);
        throw_form(scene);
        // The virtual scene wraps the zone in a plain node, so the zone itself is child 0.
        Node* zone = tree->current_scene()->add_child(SceneLibrary::get().instance("Test/FormsZone"))->get_child(0);
        ASSERT_TRUE(zone->has_method("desimplantation_bleue"));
        ASSERT_FALSE(zone->has_method("desimplantation"));
        k7->colour_area_entered(area, zone);
        // The zone keeps no count of calls, so the running debounce timer serves as the sign that
        // one was made.
        EXPECT_EQ(!k7->buffer()->is_stopped(), hit) << "a call starts the debounce";
    }
}

TEST_F(FormsTest, ZoneZikHasNoDebounceAndIgnitionSilencesTheAreas) {
    test::write_tone(0, 440, 1.0);
    throw_form(game::names::kFirstVersionCassette);
    tone(17000);
    step(1);
    // Two entries with no step between them both count. A debounce would have swallowed the
    // second.
    k7->_on_ZoneZik_body_entered(rec());
    k7->_on_ZoneZik_body_entered(rec());
    EXPECT_EQ(rec()->count("desimplantation"), 2);

    k7->mode_feu();
    EXPECT_TRUE(k7->boule_de_feu_active);
    // The marks are rebuilt during a step, so the effect of the ignition on them shows only after
    // one.
    step(1);
    EXPECT_TRUE(k7->marks().empty());
    // Calling the handlers by hand gets past the switched-off monitoring, so this checks that the
    // handlers themselves refuse once the cassette burns.
    for (int a = 0; a < forms::kAreas; ++a) k7->colour_area_entered(a, rec());
    EXPECT_TRUE(k7->buffer()->is_stopped());
    EXPECT_FALSE(k7->get_node_as<Area2D>("Couleur6")->is_monitoring());
    k7->_on_ZoneZik_body_entered(rec());
    EXPECT_EQ(rec()->count("desimplantation"), 3) << "ZoneZik stays active";
    EXPECT_EQ(rec()->total(), 3);

    // The circle and line forms do not burn.
    throw_form(game::names::kLineCassette);
    k7->mode_feu();
    EXPECT_FALSE(k7->boule_de_feu_active);
}

TEST_F(FormsTest, LineFormTurnsBackSlowlyAndRestartsAtZero) {
    // Two seconds of sound, so that playback is still running after the 60 steps below.
    test::write_tone(0, 440, 2.0);
    throw_form(game::names::kLineCassette);
    tone(5000, 0.5);  // below 0.8: backwards
    step(60);
    const double at = k7->player()->get_playback_position();
    ASSERT_GT(at, 0.5);
    // The angle follows the playback position at 10 degrees a second, so one second gives -10. The
    // tolerance of 0.5 degrees allows the position to be 0.05 s apart from the one used for the
    // angle.
    EXPECT_NEAR(k7->get_rotation_degrees(), -10 * at, 0.5);
    // Jumping back to the start brings the angle back to about zero, which an angle summed up
    // frame by frame would not do.
    k7->player()->play(0.0);
    step(1);
    EXPECT_NEAR(k7->get_rotation_degrees(), 0.0, 0.5);
    // The spokes are the areas: segments from the inner radius (4 x the level) outward.
    EXPECT_EQ(shape(0)->get_shape().type, ShapeType::Segment);
    // This form never switches its areas off: the 5000 Hz tone misses bin 2, which decides area 1,
    // and the spoke stays on.
    EXPECT_FALSE(shape(0)->is_disabled());
}

TEST_F(FormsTest, ColourOfABinIsTheNearestKey) {
    test::write_tone(0, 440, 1.0);
    throw_form(game::names::kFirstVersionCassette);
    // Bin 1 ends at 1142.86 Hz: nearer 2000 Hz than 0 Hz.
    EXPECT_EQ(forms::colour_of(k7->color_mapping, forms::bin_high(1)), k7->colours[1]);
    // 1000 Hz is equally far from the keys at 0 and 2000 Hz, which have colours 0 and 1.
    EXPECT_EQ(forms::colour_of(k7->color_mapping, 1000), k7->colours[0]) << "a tie goes to the earlier key";
}

// The dispenser passes its "proprietes" on to the cassette it tosses, so draw mode 6 has to arrive
// there as CERCLES_CENTRE.
TEST_F(FormsTest, DispenserTossesOneAtATimeAndReportsABadSceneOnce) {
    test::write_tone(0, 440, 1.0);
    SceneLibrary::get().add_virtual("Test/FormsDispenser",
                                    R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
      {"instance": "Objects/RadioCassette/Distributeur_K7", "name": "D", "properties": {"position": [0, 0],
       "cassette": "Objects/RadioCassette/Cassette_Multi_Mode", "proprietes": {"current_draw_mode": 6}}}]}})");
    Node* root = load_level("Test/FormsDispenser");
    auto* d = root->get_node_as<game::Distributeur_K7>("D");
    d->ouvre_porte();
    step(1);
    auto* first = dynamic_cast<M*>(d->tossed());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->current_draw_mode, M::CERCLES_CENTRE);
    EXPECT_TRUE(first->is_in_group("k7"));
    d->ouvre_porte();
    // The steps let the previous cassette leave the tree. After them, first may point to a deleted
    // node, so it is only compared as an address.
    step(2);
    EXPECT_NE(d->tossed(), first);
    EXPECT_EQ(tree->get_nodes_in_group("k7").size(), 1u) << "the previous one was put away";

    LogCapture log;
    d->cassette = "Objects/RadioCassette/Nulle_Part";
    // Opening twice with the same bad scene gives one message, and the cassette tossed earlier
    // stays in the group.
    d->ouvre_porte();
    d->ouvre_porte();
    EXPECT_EQ(log.count("Distributeur_K7 : impossible de charger"), 1u);
    EXPECT_EQ(tree->get_nodes_in_group("k7").size(), 1u);
}

// ---- multi-mode ------------------------------------------------------------------------------

class MultiTest : public FormsTest {
protected:
    // Passes the mode as a scene property, so it is set when the level loads. The result and k7
    // are the same node, seen as different types.
    M* multi(int mode) {
        throw_form(game::names::kMultiModeCassette, "\"current_draw_mode\": " + std::to_string(mode));
        return dynamic_cast<M*>(k7);
    }
    // Every bin and drawing frequency at `e`, the overall level at kOverall.
    void everywhere(double e) {
        // Tests the overall range first, so the inner radius stays at 20 x 0.6 = 12 whatever e is.
        k7->energy_source = [e](double lo, double hi) { return lo == 0 && hi == 1500 ? kOverall : e; };
    }
};

TEST_F(MultiTest, WhichModesMoveTheAreas) {
    test::write_tone(0, 440, 1.0);
    for (int mode = 0; mode < M::kModes; ++mode) {
        SCOPED_TRACE(mode);
        multi(mode);
        // Taken before the fake is set and before any step, so a mode that moves its areas must
        // differ from it afterwards. The remaining modes only draw, and TRI_WAVE_MOD leaves no
        // marks at all.
        const auto before = shapes();
        everywhere(0.7);
        step(1);
        const bool follows = mode == M::NORMAL || mode == M::MULTI_WAVE_FREQ || mode == M::RANDOMULTI_WAVE_FREQ ||
                             mode == M::RANDOMULTI_POLYGNON;
        EXPECT_EQ(shapes() != before, follows);
        EXPECT_EQ(k7->marks().empty(), mode == M::TRI_WAVE_MOD);
    }
}

TEST_F(MultiTest, PolygonSidesAndWaveSizes) {
    test::write_tone(0, 440, 1.0);
    for (auto [e, sides] : {std::pair{1.0, 13}, std::pair{0.0, 3}}) {
        multi(M::POLYGONS);
        everywhere(e);
        step(1);
        ASSERT_EQ(k7->marks().size(), size_t(forms::kBins));
        // A silent bin still gives a triangle, and full energy gives 13 sides. The number of
        // points equals the number of sides because the first point is not repeated at the end.
        EXPECT_EQ(k7->marks()[0].points.size(), size_t(sides)) << e;
        EXPECT_FALSE(k7->marks()[0].closed);
    }
    // The first of the seven waves is 2.0 times the bins' radii, the last 0.8 times.
    multi(M::MULTI_WAVE_FREQ);
    everywhere(0.5);
    step(1);
    ASSERT_EQ(k7->marks().size(), 7u);
    // 12 + 28.5 = 40.5 px, so the first wave should lie near 81 px and the last near 32.4 px.
    const double bin_radius = 20 * kOverall + 57 * 0.5;
    EXPECT_NEAR(k7->marks()[0].points[10].length(), 2.0 * bin_radius, 0.5);
    EXPECT_NEAR(k7->marks()[6].points[10].length(), 0.8 * bin_radius, 0.5);
}

TEST_F(MultiTest, WeakShapesAreSkippedAndBadModesDrawAsNormal) {
    test::write_tone(0, 440, 1.0);
    // This mode normally moves its areas, so areas that stay put at an energy of 0.04 show that
    // weak shapes are skipped for collisions as well as for drawing.
    multi(M::RANDOMULTI_POLYGNON);
    const auto before = shapes();
    everywhere(0.04);
    step(1);
    EXPECT_TRUE(k7->marks().empty());
    EXPECT_EQ(shapes(), before);

    LogCapture log;
    M* m = multi(42);
    everywhere(0.7);
    // Three steps, so that a message written on each frame would be counted three times instead of
    // once.
    step(3);
    EXPECT_EQ(m->mode(), M::NORMAL);
    ASSERT_EQ(k7->marks().size(), size_t(forms::kBins));
    EXPECT_EQ(k7->marks()[0].kind, forms::Mark::Disc);
    EXPECT_EQ(log.count("mode de dessin inconnu 42"), 1u);

    m->mode_feu();
    step(1);
    EXPECT_TRUE(k7->marks().empty());
    // Area 6 is called by hand after the ignition, and the receiver must stay untouched, as with
    // the earlier forms.
    k7->colour_area_entered(5, rec());
    EXPECT_EQ(rec()->total(), 0);
}

TEST_F(MultiTest, BloomsInAndOutAndRebuildsItsColoursBeforeALoad) {
    test::write_tone(0, 440, 1.0);
    M* m = multi(M::NORMAL);
    auto* anim = k7->get_node_as<AnimationPlayer>("AnimationPlayer");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->get_assigned_animation(), "bloom");
    m->frequencies[6] = 19000;
    m->colours[6] = Color{0, 0, 1, 1};
    // The mapping from frequency to colour is built from the two arrays, so changes to them must
    // be made before the load to count. 19500 Hz is 500 Hz from the new key at 19000, hence blue.
    m->load_and_play_cassette(0);
    EXPECT_EQ(forms::colour_of(m->color_mapping, 19500), (Color{0, 0, 1, 1}));
    m->range_cassette();
    EXPECT_EQ(anim->get_assigned_animation(), "debloom");
    // Putting the cassette away starts the closing animation, and within two steps the cassette is
    // out of the group.
    step(2);
    EXPECT_TRUE(tree->get_nodes_in_group("k7").empty());
}

TEST_F(MultiTest, DrawModesGolden) {
    test::write_tone(0, 440, 1.0);
    for (int mode : {int(M::NORMAL), int(M::POLYGONS), int(M::RANDOMULTI_POLYGNON)}) {
        SCOPED_TRACE(mode);
        // Seeded before the cassette is created and again for each mode, so the random choices do
        // not depend on earlier tests or on the order of the modes.
        seed_shared_rng(5);
        multi(mode);
        // Energies between 0.1 and 0.45 that vary from bin to bin, so a mix-up of bins would
        // change the picture.
        k7->energy_source = [](double lo, double hi) {
            if (lo == 0 && hi == 1500) return 0.7;
            return 0.1 + 0.35 * std::fabs(std::sin((lo + hi) / 5300.0));
        };
        step(1);
        Image img(200, 200, 0xff202030u);
        SoftwareCanvas c(&img);
        c.transform = Transform2D::make({100, 100}, 0, {1, 1});
        forms::draw_marks(c, k7->marks());
        const std::string name = "multi_mode_" + std::to_string(mode);
        EXPECT_TRUE(test::matches_golden_file(
            img, std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Objects/RadioCassette/golden/" + name + ".png",
            name));
    }
}

}  // namespace
}  // namespace mir
