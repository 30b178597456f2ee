// The spectrum analyzer on "Master", fed by real players through the mixer.
#include <gtest/gtest.h>

#include "audio_test_util.h"

namespace mir {
namespace {

using Mode = AudioEffectSpectrumAnalyzer::MagnitudeMode;
constexpr Mode kMax = AudioEffectSpectrumAnalyzer::MAGNITUDE_MAX;

struct Band {
    double from, to;
};
// The seven colour bands the thrown cassette reads, and a top band of the visualisers.
const Band kBands[] = {{-93, 107}, {-20, 180}, {400, 600}, {500, 700}, {600, 800}, {700, 900}, {900, 1100}};
const Band kTopBand = {16571.4, 17142.9};

Vector2 read(test::PlayerRig& rig, Band b, Mode m = kMax) {
    return rig.analyzer()->get_magnitude_for_frequency_range(b.from, b.to, m);
}

TEST(SpectrumAnalyzer, TonesLandInTheirBands) {
    struct Tone {
        double hz;
        std::vector<int> lit;
        std::vector<int> dark;
        bool top;
    };
    const Tone tones[] = {
        {60, {0, 1}, {2, 3, 4, 5, 6}, false},
        {500, {2}, {0, 1, 5, 6}, false},
        {1000, {6}, {0, 1, 2, 3}, false},
        {17000, {}, {0, 1, 2, 3, 4, 5, 6}, true},
    };
    const double a = 0.5;
    for (const Tone& t : tones) {
        SCOPED_TRACE(t.hz);
        test::PlayerRig rig(test::sine_sample(t.hz, a, 44100, a / 2));
        rig.player->play();
        rig.tree.step(4);  // more than a 2048-frame window
        for (int b : t.lit) {
            Vector2 m = read(rig, kBands[b]);
            // Between a bin centre and half way to the next, a Hann window loses at most 1.42 dB.
            EXPECT_GT(m.x, a * 0.84) << "band " << b;
            EXPECT_LT(m.x, a * 1.01) << "band " << b;
            EXPECT_NEAR(m.y, m.x / 2, 0.01) << "band " << b;
        }
        for (int b : t.dark) EXPECT_LT(read(rig, kBands[b]).x, a * 0.01) << "band " << b;
        Vector2 top = read(rig, kTopBand);
        if (t.top) {
            EXPECT_GT(top.x, a * 0.84);
        } else {
            EXPECT_LT(top.x, a * 0.01);
        }
    }
}

TEST(SpectrumAnalyzer, AToneOnABinCentreReadsItsAmplitude) {
    // Bin 46 (990.5 Hz): 46 whole cycles in a 2048-frame loop.
    test::PlayerRig rig(test::sine_sample(46 * 44100.0 / 2048, 0.3, 2048));
    rig.player->play();
    rig.tree.step(4);
    Vector2 peak = rig.analyzer()->get_magnitude_for_frequency_range(900, 1100, kMax);
    EXPECT_NEAR(peak.x, 0.3, 0.003);
    EXPECT_NEAR(peak.y, 0.3, 0.003);
    Vector2 avg =
        rig.analyzer()->get_magnitude_for_frequency_range(900, 1100, AudioEffectSpectrumAnalyzer::MAGNITUDE_AVERAGE);
    EXPECT_GT(avg.x, 0.0);
    EXPECT_LT(avg.x, peak.x / 3);  // one strong bin and two half-height neighbours among ten
}

TEST(SpectrumAnalyzer, SilenceAndEmptyRangesReadZero) {
    test::PlayerRig rig(test::sine_sample(60, 0.5));
    rig.tree.step(4);  // nothing plays
    for (const Band& b : kBands) {
        Vector2 m = read(rig, b);
        EXPECT_EQ(m.x, 0.0);
        EXPECT_EQ(m.y, 0.0);
    }
    rig.player->play();
    rig.tree.step(4);
    auto* an = rig.analyzer();
    struct Range {
        double from, to;
        bool zero;
    };
    const Range ranges[] = {
        {23000, 30000, true},  // above Nyquist
        {700, 600, true},      // reversed
        {30, 40, true},        // between two bin centres (21.5 and 43.1 Hz)
        {0, 10, true},         // the DC bin is left out
        {-500, -100, true},    // wholly below 0
        {20000, 1e9, false},   // clipped at Nyquist, still holds bins
    };
    for (const Range& r : ranges) {
        Vector2 m = an->get_magnitude_for_frequency_range(r.from, r.to, kMax);
        EXPECT_FALSE(std::isnan(m.x) || std::isnan(m.y));
        if (r.zero) {
            EXPECT_EQ(m, Vector2()) << r.from << " .. " << r.to;
        }
    }
    // A range starting below 0 reads as from 0.
    EXPECT_EQ(an->get_magnitude_for_frequency_range(-93, 107, kMax),
              an->get_magnitude_for_frequency_range(0, 107, kMax));
}

TEST(SpectrumAnalyzer, FrozenWhileDisabled) {
    test::PlayerRig rig(test::sine_sample(1000, 0.5));
    ASSERT_TRUE(rig.server.is_bus_effect_enabled(0, 1));  // on from the start
    rig.player->play();
    rig.tree.step(4);
    const Vector2 lit = read(rig, kBands[6]);
    ASSERT_GT(lit.x, 0.4);
    rig.server.set_bus_effect_enabled(0, 1, false);
    rig.player->stop();
    rig.tree.step(4);
    EXPECT_EQ(read(rig, kBands[6]), lit);
    rig.server.set_bus_effect_enabled(0, 1, true);
    rig.tree.step(4);
    EXPECT_LT(read(rig, kBands[6]).x, 1e-6);
}

}  // namespace
}  // namespace mir
