// The spectrum displays: spokes that rise at once and fall by 0.01 a frame, the turn that reverses
// below 0.8, a missing recording, and a 1000 Hz tone through the real analyzer of "Master".
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/software_canvas.h"
#include "engine/scene/scene_file.h"
#include "game/Objects/RadioCassette/analyseur/Analyzer.h"
#include "game/common/colour_waves.h"
#include "game/support/game_fixture.h"
#include "support/golden.h"

namespace mir::test {
namespace {

using game::Analyzer;
using game::show_spectrum;

// Drives the radial displays and the bars by hand through advance(), feeding an energy function
// that maps a frequency range to a level, then reads their public state or draws them. Two tests
// use step() instead, so the scene runs itself: one has no recording, the other plays a generated
// tone. Displays keep their previous values between calls, so the order of advance() calls within
// a test matters.
class DisplayTest : public GameTest {
protected:
    // Instances the scene and hands ownership to the tree's root, so the returned pointer lives as
    // long as the node stays there. The cast gives null when the scene's root node is not a T.
    template <class T>
    T* add(const std::string& scene) {
        auto n = SceneLibrary::get().instance(scene);
        EXPECT_TRUE(n) << scene;
        return dynamic_cast<T*>(tree->root()->add_child(std::move(n)));
    }
};

TEST_F(DisplayTest, ASpokeRisesAtOnceAndTakesAHundredFramesToVanish) {
    auto* a = add<Analyzer>("Objects/RadioCassette/analyseur/Analyzer");
    double spoke5 = 1.0;
    // The overall band has to be matched first, because it overlaps the low spokes. spoke5 is
    // captured by reference, so changing the variable later changes what the display reads.
    auto energy = [&](double lo, double hi) {
        if (lo == 0.0 && hi == 1500.0) return 0.5;  // the overall band
        return lo >= Analyzer::band_top(4) && hi <= Analyzer::band_top(5) ? spoke5 : 0.0;
    };
    a->advance(energy, true, 0.0);
    EXPECT_EQ(a->prev_energy[5], 1.0);
    EXPECT_EQ(a->prev_energy[4], 0.0);
    spoke5 = 0.0;
    // From 1.0, 99 calls leave about 0.01 and the hundredth reaches zero. The third argument stays
    // 0.0 throughout, so the fall goes by calls and not by that value.
    for (int f = 1; f < 100; ++f) a->advance(energy, true, 0.0);
    EXPECT_GT(a->prev_energy[5], 0.0);
    a->advance(energy, true, 0.0);
    EXPECT_NEAR(a->prev_energy[5], 0.0, 1e-9);
    // The inner ring is 4 x the overall energy and shrinks by 0.2 a frame when it falls.
    EXPECT_NEAR(a->prev_small_radius, 2.0, 1e-9);
    // The new target is 4 x 0.1 = 0.4, far below 2.0, so the ring takes one step of 0.2 to 1.8
    // instead of jumping.
    a->advance([](double, double) { return 0.1; }, true, 0.0);
    EXPECT_NEAR(a->prev_small_radius, 1.8, 1e-9);
}

TEST_F(DisplayTest, TheFirstDisplayTurnsTheOtherWayBelowPointEight) {
    auto* a = add<Analyzer>("Objects/RadioCassette/analyseur/Analyzer");
    auto* b = add<Analyzer>("Objects/RadioCassette/analyseur/analyseur/Analyzer");
    for (auto [e, sign] : {std::pair{0.8, 1.0}, std::pair{0.79, -1.0}}) {
        // The init capture copies e, since a structured binding cannot be captured directly before
        // C++20.
        auto energy = [e = e](double, double) { return e; };
        a->advance(energy, true, 0.01);
        // The angle is set from the third argument and not added up: the second pass gives -50,
        // where a running sum would give 0.
        EXPECT_NEAR(a->get_rotation_degrees(), sign * 50.0, 1e-6) << e;
        b->advance(energy, true, 2.0);
        EXPECT_NEAR(b->get_rotation_degrees(), 10.0, 1e-6) << "the second never reverses";
    }
    a->advance([](double, double) { return 0.0; }, true, 0.5);
    EXPECT_FALSE(a->shown) << "silence draws nothing";
    a->advance([](double, double) { return 1.0; }, false, 0.5);
    EXPECT_FALSE(a->shown) << "nor does a stopped player";
}

TEST_F(DisplayTest, WithoutARecordingTheFirstDisplayStaysSilent) {
    // Capturing starts before the node is added, so a message logged on entering the tree is
    // caught as well.
    LogCapture log;
    auto* a = add<Analyzer>("Objects/RadioCassette/analyseur/Analyzer");
    step(3);
    EXPECT_TRUE(log.contains("Le fichier audio n'a pas été trouvé :"));
    EXPECT_FALSE(a->shown);
}

TEST_F(DisplayTest, AThousandHertzToneLightsSpokeOneOrangeRedAndBarTwo) {
    game::waves::set_analyzer_slot(*tree, true);
    auto* a = add<Analyzer>("Objects/RadioCassette/analyseur/analyseur/Analyzer");
    auto* bars = add<show_spectrum>("Objects/RadioCassette/analyseur/analyseur/show_spectrum");
    // One second of interleaved stereo: 44100 frames, with frame i at indices 2i and 2i + 1.
    std::vector<int16_t> s(44100 * 2);
    for (size_t i = 0; i < 44100; ++i)
        s[2 * i] = s[2 * i + 1] = int16_t(std::lrint(std::sin(2 * M_PI * 1000.0 * double(i) / 44100.0) * 0.5 * 32767));
    auto* p = a->get_node_as<AudioStreamPlayer2D>("AudioStreamPlayer2D");
    p->set_stream(AudioSample::from_frames(std::move(s)));
    p->play();
    step(20);
    ASSERT_TRUE(a->shown);
    int loudest = 0;
    for (int i = 1; i < Analyzer::VU_COUNT; ++i)
        if (a->prev_energy[size_t(i)] > a->prev_energy[size_t(loudest)]) loudest = i;
    EXPECT_EQ(loudest, 1);
    EXPECT_EQ(Analyzer::colour_for(Analyzer::band_top(1)), game::waves::rgb(255, 69, 0));
    int tallest = 1;
    // Bars are numbered from 1 but stored from 0, so bar 2 is heights[1]. The strict comparison
    // keeps the lower number on a tie.
    for (int i = 1; i <= show_spectrum::VU_COUNT; ++i)
        if (bars->heights[size_t(i - 1)] > bars->heights[size_t(tallest - 1)]) tallest = i;
    EXPECT_EQ(tallest, 2);
    EXPECT_EQ(show_spectrum::bar(2, 50).position.x, 50.0);
}

// Both radial displays and the bars on one fixed spectrum, falling with the frequency.
TEST_F(DisplayTest, Golden) {
    auto* a = add<Analyzer>("Objects/RadioCassette/analyseur/Analyzer");
    auto* b = add<Analyzer>("Objects/RadioCassette/analyseur/analyseur/Analyzer");
    auto* bars = add<show_spectrum>("Objects/RadioCassette/analyseur/analyseur/show_spectrum");
    // Falls in a straight line with the centre of the range: 0 to 1500 Hz gives about 0.90, and
    // from 15200 Hz up the clamp gives 0.
    auto spectrum = [](double lo, double hi) { return std::clamp(0.95 - (lo + hi) / 2 / 16000.0, 0.0, 1.0); };
    a->advance(spectrum, true, 0.0);
    b->advance(spectrum, true, 0.0);
    bars->advance(spectrum);
    Image img(560, 400, 0xff202030u);
    SoftwareCanvas c(&img);
    c.transform = Transform2D::make({140, 140}, 0, {1, 1});
    a->draw(c);
    c.transform = Transform2D::make({420, 140}, 0, {1, 1});
    b->draw(c);
    c.transform = Transform2D::make({60, 290}, 0, {1, 1});
    bars->draw(c);
    EXPECT_TRUE(matches_golden_file(
        img, std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Objects/RadioCassette/golden/displays.png",
        "displays"));
}

}  // namespace
}  // namespace mir::test
