// The thrown cassette: the dominant band on fake readings, colour hits and their debounce, the
// loader, the fire mode, the analyzer slot, the real analyzer on a tone, and bad settings.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/os/os.h"
#include "engine/physics/area_2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/RadioCassette/Cassette.h"
#include "game/World/Test/Recepteur.h"
#include "game/common/colour_waves.h"
#include "game/support/game_fixture.h"
#include "game/support/recordings.h"

namespace mir {
namespace {

using game::Cassette;
using game::Recepteur;

// Throws a cassette into a small generated level and checks what it does with sound levels,
// contacts, input and settings. The order of calls matters: recordings go to disk first, because
// the cassette loads one as the level loads, then throw_one() builds the level and sets k7, and
// only then can fake() replace that cassette's energy source. Receivers start far from the origin
// and are moved onto the cassette later, so that a contact happens when the test wants it. step()
// runs the physics that finds contacts, while draw() is needed before looking at the flower.
class CassetteTest : public test::GameTest {
protected:
    // A level with a floating cassette at the origin and `extra` nodes (JSON, comma-separated).
    Cassette* throw_one(const std::string& extra = "", const std::string& props = "") {
        // The counter gives each level its own name, since a test may throw several cassettes and
        // every level is registered in the same scene library.
        static int n = 0;
        std::string name = "Test/CassetteLevel" + std::to_string(++n);
        std::string text = R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
          {"instance": "Objects/RadioCassette/Cassette", "name": "K7", "properties": {"gravity_scale": 0)" +
                           (props.empty() ? "" : ", " + props) + "}}";
        if (!extra.empty()) text += ",\n" + extra;
        text += "]}}";
        SceneLibrary::get().add_virtual(name, text);
        Node* root = load_level(name);
        k7 = root ? root->get_node_as<Cassette>("K7") : nullptr;
        // A failed load is reported here but does not stop the test, so callers that go on to use
        // k7 rely on the level having loaded.
        EXPECT_NE(k7, nullptr);
        return k7;
    }
    // `groups` is pasted into a JSON array as it is, so the caller supplies the quotes too, as in
    // R"("zone_k7")".
    static std::string receiver(const std::string& name, Vector2 at, const std::string& groups = "") {
        return R"({"instance": "World/Test/Recepteur", "name": ")" + name + R"(", "properties": {"position": [)" +
               std::to_string(at.x) + ", " + std::to_string(at.y) + "]}" +
               (groups.empty() ? "" : R"(, "groups": [)" + groups + "]") + "}";
    }
    // Energies by band (keyed on the top of each band's range, which is unique).
    void fake(std::map<int, double> by_band, double elsewhere = 0.0) {
        // The map is copied into the closure, so it outlives the call. The source belongs to the
        // current cassette: after another throw_one() it has to be set again.
        k7->energy_source = [by_band, elsewhere](double, double hi) {
            for (const auto& [b, e] : by_band)
                if (std::fabs(hi - (game::waves::bands()[size_t(b)].centre + 100)) < 1e-6) return e;
            // Bands left out of the map read this value, so fake({}) is complete silence.
            return elsewhere;
        };
    }
    // Draws one frame (the flower is built on drawn frames).
    void draw() { tree->service<Renderer>().draw_frame(); }
    Recepteur* rec(const std::string& n) { return tree->current_scene()->get_node_as<Recepteur>(n); }

    Cassette* k7 = nullptr;
};

// Each case throws a new cassette, so no band, radius or colour is carried over from the case
// before.
TEST_F(CassetteTest, DominantBandOnFakeReadings) {
    struct Case {
        const char* name;
        std::map<int, double> energies;
        int64_t band;
        double radius;  // -1: unchanged
    };
    // The expected radius is the winning energy times 57: 0.45 gives 25.65 and 0.81 gives 46.17.
    // In the second case both bands read 0.45, yet band 2 stays under its threshold while band 3
    // passes, so being first or loudest is not enough.
    const Case cases[] = {
        {"equal energies: the lower band wins", {{2, 0.7}, {3, 0.7}}, 2, 0.7 * 57},
        {"below its threshold, above the next one's", {{2, 0.45}, {3, 0.45}}, 3, 25.65},
        {"the loudest passing band wins", {{0, 0.9}, {6, 0.95}}, 6, 0.95 * 57},
        {"exactly at the threshold does not count", {{0, 0.8}}, -1, -1},
        {"just above it does", {{0, 0.81}}, 0, 46.17},
        {"silence", {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::write_tone(0, 440, 1.0);
        throw_one();
        // Taken before the fake readings arrive, as the cases without a winner must leave both the
        // radius and the colour as they were.
        const double r0 = k7->circle_radius();
        const Color p0 = k7->patch_colour();
        fake(c.energies);
        step(2);
        EXPECT_EQ(k7->dominant_frequency_index, c.band);
        if (c.radius < 0) {
            EXPECT_DOUBLE_EQ(k7->circle_radius(), r0);
            EXPECT_EQ(k7->patch_colour(), p0);
        } else {
            EXPECT_NEAR(k7->circle_radius(), c.radius, 1e-6);
            EXPECT_EQ(k7->patch_colour(), game::waves::bands()[size_t(c.band)].colour);
        }
    }
}

// The scale maps -60 dB to 0 and 0 dB to 1, and clamps outside that range: a magnitude of 2 still
// gives 1, and 0 gives 0 although its logarithm is infinite.
TEST_F(CassetteTest, EnergyScale) {
    using game::waves::energy_of;
    EXPECT_DOUBLE_EQ(energy_of({1, 0}), 1.0);
    EXPECT_DOUBLE_EQ(energy_of({2, 0}), 1.0);
    EXPECT_DOUBLE_EQ(energy_of({0, 0}), 0.0);
    EXPECT_NEAR(energy_of({0.001, 0}), 0.0, 1e-12);                               // -60 dB
    // Half amplitude is about -6.02 dB, so the result is 53.98 / 60, near 0.9.
    EXPECT_NEAR(energy_of({0.5, 0}), (60 + 20 * std::log10(0.5)) / 60, 1e-12);    // about 0.1 per 6 dB
    // The magnitude is the length of the pair, sqrt(0.09 + 0.16) = 0.5, hence the same value as
    // the line above.
    EXPECT_NEAR(energy_of({0.3, 0.4}), (60 + 20 * std::log10(0.5)) / 60, 1e-12);  // left and right combined
}

// The debounce belongs to the cassette and not to the body it touches, so a hit on one receiver
// also shields the others for a while.
TEST_F(CassetteTest, ColourHitsShareOneDebounce) {
    test::write_tone(0, 440, 1.0);
    throw_one(receiver("A", {300, 0}) + ",\n" + receiver("B", {-300, 0}) + ",\n" + receiver("C", {0, 300}));
    fake({{3, 0.9}});
    step(2);
    ASSERT_EQ(k7->dominant_frequency_index, 3);
    // Two bodies in one period: only the first is hit.
    rec("A")->set_global_position({10, 0});
    rec("B")->set_global_position({-10, 0});
    step(2);
    // The sum is tested because either body may be reported first; only the total of one hit is
    // promised.
    EXPECT_EQ(rec("A")->count("desimplantation_verte") + rec("B")->count("desimplantation_verte"), 1);
    // After the period a new entry is hit again.
    step(20);
    rec("C")->set_global_position({0, 10});
    step(2);
    EXPECT_EQ(rec("C")->count("desimplantation_verte"), 1);
    EXPECT_EQ(rec("C")->last_colour, "verte");
}

// The last circle stays after the sound stops, so its radius alone does not tell whether a touch
// counts; the dominant index of -1 does.
TEST_F(CassetteTest, SilenceKeepsTheCircleButHitsNothing) {
    test::write_tone(0, 440, 1.0);
    throw_one(receiver("A", {300, 0}));
    fake({{1, 0.9}});
    step(2);
    const double r = k7->circle_radius();
    // The first reading gave the circle a size from band 1; this one takes the band away before
    // the receiver comes near.
    fake({});
    step(2);
    EXPECT_EQ(k7->dominant_frequency_index, -1);
    EXPECT_DOUBLE_EQ(k7->circle_radius(), r);
    rec("A")->set_global_position({5, 0});
    step(2);
    EXPECT_EQ(rec("A")->total(), 0);
}

// Slot 0 lasts one second and slot 1 two, so a slot's length is its number plus one.
TEST_F(CassetteTest, LoaderPicksAndStepsRecordings) {
    // Recordings of different lengths tell which one plays.
    auto playing_seconds = [this] {
        auto s = std::dynamic_pointer_cast<AudioSample>(k7->player()->get_stream());
        return s ? double(s->frame_count()) / kAudioMixRate : 0.0;
    };
    test::write_tone(0, 440, 1.0);
    test::write_tone(1, 440, 2.0);

    // A selection beyond the recordings: a random one of them, and the selection follows.
    global->selected_K7 = 2;
    throw_one();
    ASSERT_TRUE(k7->player()->is_playing());
    const int64_t first = global->selected_K7;
    EXPECT_TRUE(first == 0 || first == 1);
    EXPECT_DOUBLE_EQ(playing_seconds(), first + 1.0);

    // "LT" and "RT" in one frame: only the previous one (the cursor starts at 0 and wraps).
    press("LT");
    press("RT");
    step(1);
    release("LT");
    release("RT");
    step(1);
    // One step back from 0 wraps to 1 in a list of two. Had "RT" been obeyed as well, the cursor
    // would be back at 0 and the one-second recording would play.
    EXPECT_EQ(k7->cassette_index, 1);
    EXPECT_EQ(global->selected_K7, 1);
    EXPECT_DOUBLE_EQ(playing_seconds(), 2.0);

    // An index outside the list: nothing loaded, the selection kept.
    k7->_load_and_play_cassette(7);
    EXPECT_EQ(global->selected_K7, 1);
    EXPECT_DOUBLE_EQ(playing_seconds(), 2.0);

    // The end of the recording starts it again.
    step(150);
    EXPECT_TRUE(k7->player()->is_playing());
}

// An unreadable recording must not stop the throw: the cassette exists and can be touched, but
// without a dominant band it hits nothing and draws no flower.
TEST_F(CassetteTest, BadRecordingFliesSilent) {
    const char* bad[] = {"", "RIFF\x10\0\0\0WAVE", "not a wave file at all"};
    for (const char* bytes : bad) {
        SCOPED_TRACE(bytes);
        write_user_file("cassette0.wav", bytes);
        throw_one(receiver("A", {300, 0}));
        EXPECT_FALSE(k7->player()->is_playing());
        rec("A")->set_global_position({5, 0});
        step(3);
        EXPECT_EQ(k7->dominant_frequency_index, -1);
        EXPECT_EQ(rec("A")->total(), 0);
        draw();
        EXPECT_TRUE(k7->flower_shapes().empty());
    }
}

// A list is replaced as a whole. The thresholds have the right count of seven and only the last is
// not a number, yet entry 0 returns to 0.8 and does not keep the valid 0.1.
TEST_F(CassetteTest, BadSettingsFallBackToDefaults) {
    test::write_tone(0, 440, 1.0);
    throw_one("", R"("frequencies": [1, 2, 3], "energy_thresholds": [0.1, 0.1, 0.1, 0.1, 0.1, 0.1, "x"])");
    EXPECT_EQ(k7->frequencies.size(), 7u);
    EXPECT_DOUBLE_EQ(k7->frequencies[3].as_float(), 600);
    EXPECT_DOUBLE_EQ(k7->energy_thresholds[0].as_float(), 0.8);
}

// A burning cassette gives up its colour circle and flower and calls feu() on what it touches.
// Each case loads a new level, because a hit may have ended the previous throw.
TEST_F(CassetteTest, FireMode) {
    test::write_tone(0, 440, 1.0);
    const std::string brazier = R"({"type": "Area2D", "name": "Brasero", "groups": ["flamme"],
      "properties": {"position": [400, 0], "collision_layer": 4}, "children": [{"type": "CollisionShape2D",
      "name": "S", "properties": {"shape": {"type": "circle", "radius": 6}}}]})";
    // The head is an area without feu() of its own; the call has to reach the receiver above it.
    const std::string boss =
        R"({"instance": "World/Test/Recepteur", "name": "Boss", "properties": {"position": [0, 600]},
      "children": [{"type": "Area2D", "name": "Tete", "groups": ["tete_boss"], "properties": {"collision_layer": 4},
      "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "circle", "radius": 6}}}]}]})";
    // Same group and collision layer as the brazier, but a body instead of an area, so only the
    // kind of node differs.
    const std::string ember = R"({"type": "StaticBody2D", "name": "Braise", "groups": ["flamme"],
      "properties": {"position": [500, 0], "collision_layer": 4}, "children": [{"type": "CollisionShape2D",
      "name": "S", "properties": {"shape": {"type": "circle", "radius": 4}}}]})";
    struct Case {
        const char* name;
        const char* target;  // moved onto the burning cassette
        bool throw_ends;
        const char* burnt;  // the receiver that gets feu()
    };
    const Case cases[] = {
        {"a body with feu() ends the throw", "A", true, "A"},
        {"a body of zone_k7 burns and the cassette flies on", "Z", false, "Z"},
        {"a boss head sets its parent on fire", "Boss", true, "Boss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        throw_one(brazier + ",\n" + ember + ",\n" + receiver("A", {-300, 0}) + ",\n" +
                  receiver("Z", {0, -300}, R"("zone_k7")") + ",\n" + boss);
        // Band 3 is dominant, so a colour hit would show up as "desimplantation_verte" if the
        // circle were still at work; the other bands read 0.5.
        fake({{3, 0.9}}, 0.5);
        step(2);
        draw();
        EXPECT_FALSE(k7->flower_shapes().empty());
        // A body of "flamme" does not ignite; the brazier area does.
        tree->current_scene()->get_node_as<Node2D>("Braise")->set_global_position({0, 0});
        step(2);
        EXPECT_FALSE(k7->boule_de_feu_active);
        tree->current_scene()->get_node_as<Node2D>("Brasero")->set_global_position({0, 0});
        step(2);
        ASSERT_TRUE(k7->boule_de_feu_active);
        EXPECT_FALSE(k7->get_node_as<Area2D>("CercleCouleur")->is_monitoring());
        draw();
        EXPECT_TRUE(k7->flower_shapes().empty()) << "no flower while burning";
        step(20);  // past the debounce
        rec(c.target)->set_global_position({0, 0});
        step(2);
        EXPECT_EQ(rec(c.burnt)->count("feu"), 1);
        EXPECT_EQ(rec(c.burnt)->count("desimplantation_verte"), 0) << "a burning cassette sends no colour";
        EXPECT_EQ(group("k7").empty(), c.throw_ends);
    }
}

// The effect in slot 1 of bus 0 is shared by successive throws: a throw switches it on, and
// freeing the cassette leaves it on.
TEST_F(CassetteTest, AnalyzerSlotIsSwitchedOffOnlyByPuttingAway) {
    AudioServer& s = tree->service<AudioServer>();
    // Starts from off, so the check after the throw proves that the cassette itself switched it
    // on.
    s.set_bus_effect_enabled(0, 1, false);
    test::write_tone(0, 440, 1.0);
    throw_one();
    EXPECT_TRUE(s.is_bus_effect_enabled(0, 1));
    k7->queue_free();  // the hero's recall frees it directly
    step(2);
    EXPECT_TRUE(s.is_bus_effect_enabled(0, 1));
    throw_one();
    k7->range_cassette();
    EXPECT_FALSE(s.is_bus_effect_enabled(0, 1));
    step(3);
    EXPECT_TRUE(group("k7").empty());
}

// No fake() here: the reading travels from the written file through playback and the bus effect to
// the band choice. 650 Hz is 50 above the 600 that band 3 has by default.
TEST_F(CassetteTest, RealAnalyzerReadsAGreenTone) {
    test::write_tone(0, 650, 2.0, 0.5);
    throw_one();
    // One second of play, well inside the two-second tone, gives the analyzer time to fill.
    step(60);
    EXPECT_EQ(k7->dominant_frequency_index, 3);
}

}  // namespace
}  // namespace mir
