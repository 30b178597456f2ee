// The playhead over a shared sample: loop modes, loop changes while playing, rate and pitch.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "audio_test_util.h"
#include "engine/core/log.h"

namespace mir {
namespace {

using test::ramp_index;
using test::ramp_sample;

struct LoopCase {
    const char* name;
    int frames;  // sample length
    AudioSample::LoopMode mode;
    int64_t begin, end;        // loop points
    double start_frame;        // where play starts
    int mix_frames;            // frames asked for
    std::vector<double> want;  // source frame index of each output frame
    int want_written = -1;     // frames the mix returns (-1: all asked)
};

TEST(SamplePlayback, LoopTable) {
    const auto D = AudioSample::LOOP_DISABLED, F = AudioSample::LOOP_FORWARD, B = AudioSample::LOOP_BACKWARD,
               P = AudioSample::LOOP_PING_PONG;
    const std::vector<LoopCase> cases = {
        {"forward wraps to the loop start", 10, F, 2, 6, 0, 12, {0, 1, 2, 3, 4, 5, 2, 3, 4, 5, 2, 3}},
        {"forward from after the loop end wraps in", 10, F, 2, 6, 8, 4, {4, 5, 2, 3}},
        {"backward wraps to the loop end", 10, B, 2, 6, 5, 9, {5, 4, 3, 2, 5, 4, 3, 2, 5}},
        {"backward started before the loop begins at its end", 10, B, 2, 6, 0, 5, {5, 4, 3, 2, 5}},
        {"ping-pong bounces without repeating the ends",
         10,
         P,
         2,
         6,
         0,
         14,
         {0, 1, 2, 3, 4, 5, 4, 3, 2, 3, 4, 5, 4, 3}},
        {"ping-pong over one frame holds it", 10, P, 4, 5, 0, 8, {0, 1, 2, 3, 4, 4, 4, 4}},
        {"no loop ends at the last frame", 6, D, 0, 0, 3, 8, {3, 4, 5}, 3},
        {"zero-length forward loop plays to the end", 6, F, 3, 3, 0, 10, {0, 1, 2, 3, 4, 5}, 6},
        {"reversed loop points play to the end", 6, B, 5, 2, 4, 10, {4, 5}, 2},
        {"loop points past the data are clamped", 6, F, 4, 100, 3, 6, {3, 4, 5, 4, 5, 4}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = ramp_sample(c.frames);
        s->set_loop_mode(c.mode);
        s->set_loop_begin(c.begin);
        s->set_loop_end(c.end);
        auto pb = s->instance_playback();
        pb->start(c.start_frame / 44100.0);
        std::vector<float> out(size_t(c.mix_frames) * 2, 99.0f);
        int written = pb->mix(out.data(), c.mix_frames, 1.0);
        EXPECT_EQ(written, c.want_written < 0 ? c.mix_frames : c.want_written);
        std::vector<double> got(size_t(std::max(written, 0)));
        for (size_t i = 0; i < got.size(); ++i) got[i] = ramp_index(out[2 * i]);
        EXPECT_EQ(got, c.want);
        for (int i = written; i < c.mix_frames; ++i) EXPECT_EQ(out[size_t(2 * i)], 99.0f) << "frame " << i;
    }
}

TEST(SamplePlayback, RateTimesPitchSetsTheStep) {
    struct Step {
        int rate;
        double pitch;
        int frames;
        double want_last;
    };
    // The source index of the last of `frames` output frames.
    const Step steps[] = {
        {22050, 2.0, 5, 4.0},    // half rate, double pitch: one frame per frame
        {44100, 0.5, 5, 2.0},    // half speed: interpolated half frames
        {88200, 1.5, 4, 9.0},    // three frames per frame
        {100, 1.0, 4411, 10.0},  // 100 Hz: 441 output frames per source frame
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.rate);
        auto s = ramp_sample(200);
        s->set_mix_rate(st.rate);
        s->set_loop_mode(AudioSample::LOOP_FORWARD);
        s->set_loop_end(200);
        auto pb = s->instance_playback();
        pb->start(0);
        std::vector<float> out(size_t(st.frames) * 2);
        ASSERT_EQ(pb->mix(out.data(), st.frames, st.pitch), st.frames);
        EXPECT_NEAR(ramp_index(out[size_t(2 * (st.frames - 1))]), st.want_last, 1e-3);
    }
    // The playhead in seconds is in the source's time: a second of output moves a 100 Hz sample by
    // 100 frames, one second of its own.
    auto slow = ramp_sample(1000);
    slow->set_mix_rate(100);
    auto pb = slow->instance_playback();
    pb->start(0);
    std::vector<float> out(44100 * 2);
    ASSERT_EQ(pb->mix(out.data(), 44100, 1.0), 44100);
    EXPECT_NEAR(pb->get_position(), 1.0, 1e-9);
}

// Between frames the mix is the two-frame interpolation bit for bit, the next frame across a
// forward loop's seam being the loop's first, up to the last frame where it ends.
TEST(SamplePlayback, InterpolationIsExactUpToTheSeamAndTheEnd) {
    std::vector<int16_t> frames(2 * 50);
    for (size_t i = 0; i < frames.size(); ++i) frames[i] = int16_t((i * 7919) % 20000 - 10000);
    const struct {
        double pitch;
        bool loop;
        bool stereo = true;  // else the same values as 100 mono frames, read up to the 50th
    } cases[] = {{0.75, false}, {1.37, false}, {0.3, true}, {2.6, true}, {0.75, false, false}, {2.6, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << (c.stereo ? " stereo" : " mono"));
        auto s = AudioSample::from_frames(c.stereo ? frames : std::vector<int16_t>(frames.begin(), frames.begin() + 50),
                                          32000, c.stereo);
        if (c.loop) {
            s->set_loop_mode(AudioSample::LOOP_FORWARD);
            s->set_loop_begin(10);
            s->set_loop_end(40);
        }
        auto pb = s->instance_playback();
        pb->start(0);
        std::vector<float> out(2 * 200, 99.0f);
        const int got = pb->mix(out.data(), 200, c.pitch);
        const double step = 32000.0 / 44100.0 * c.pitch;
        auto at = [&](int64_t i, int ch) {
            return float(frames[size_t(c.stereo ? 2 * i + ch : i)]) * (1.0f / 32768.0f);
        };
        double pos = 0;
        int i = 0;
        for (; i < 200; ++i) {
            if (c.loop && pos >= 40) pos = 10 + std::fmod(pos - 10, 30);
            if (!c.loop && pos >= 50) break;
            const auto idx = std::min<int64_t>(int64_t(pos), 49);
            const float frac = float(pos - double(idx));
            int64_t next = idx + 1;
            if (c.loop && next >= 40) next = 10;
            next = std::min<int64_t>(next, 49);
            for (int ch = 0; ch < 2; ++ch)
                ASSERT_EQ(out[size_t(2 * i + ch)], at(idx, ch) + (at(next, ch) - at(idx, ch)) * frac) << "frame " << i;
            pos += step;
        }
        EXPECT_EQ(got, i);
    }
}

// At unit pitch a playhead on whole frames copies them and a skip moves it a run at a time; a
// playhead between frames still interpolates. Skipping a block then mixing gives what mixing both
// blocks gives, across the loop's seam.
TEST(SamplePlayback, SkippingLandsWhereMixingDoes) {
    for (double start : {0.0, 3.0, 2.5}) {
        SCOPED_TRACE(start);
        auto s = ramp_sample(10);
        s->set_loop_mode(AudioSample::LOOP_FORWARD);
        s->set_loop_begin(2);
        s->set_loop_end(6);
        auto mixed = s->instance_playback(), skipped = s->instance_playback();
        mixed->start(start / 44100.0);
        skipped->start(start / 44100.0);
        std::vector<float> a(14), b(14);
        ASSERT_EQ(mixed->mix(a.data(), 7, 1.0), 7);
        EXPECT_NEAR(ramp_index(a[0]), start, 1e-3);
        ASSERT_EQ(skipped->skip(7, 1.0), 7);
        ASSERT_EQ(mixed->mix(a.data(), 7, 1.0), 7);
        ASSERT_EQ(skipped->mix(b.data(), 7, 1.0), 7);
        EXPECT_EQ(a, b);
    }
}

TEST(SamplePlayback, MixRateBelowHundredIsRaisedWithOneLine) {
    LogCapture log;
    auto s = ramp_sample(4);
    s->set_mix_rate(10);
    EXPECT_EQ(s->get_mix_rate(), 100);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SamplePlayback, ChangesWhilePlayingBringThePlayheadBack) {
    auto s = ramp_sample(10);
    s->set_loop_mode(AudioSample::LOOP_FORWARD);
    s->set_loop_end(8);
    auto pb = s->instance_playback();
    pb->start(0);
    std::vector<float> out(2 * 8);
    pb->mix(out.data(), 6, 1.0);  // playhead now at 6
    // The loop shrinks below the playhead: it wraps into the new loop at once.
    s->set_loop_begin(2);
    s->set_loop_end(4);
    ASSERT_EQ(pb->mix(out.data(), 4, 1.0), 4);
    EXPECT_EQ(ramp_index(out[0]), 2);
    EXPECT_EQ(ramp_index(out[2]), 3);
    EXPECT_EQ(ramp_index(out[4]), 2);
    // Switched to backward mid-loop: it turns round where it is (at 4, the same point of the
    // loop as 2).
    s->set_loop_mode(AudioSample::LOOP_BACKWARD);
    ASSERT_EQ(pb->mix(out.data(), 3, 1.0), 3);
    EXPECT_EQ(ramp_index(out[0]), 2);
    EXPECT_EQ(ramp_index(out[2]), 3);
    EXPECT_EQ(ramp_index(out[4]), 2);
    // The data shrinks under a playhead with no loop: the sample has ended.
    s->set_loop_mode(AudioSample::LOOP_DISABLED);
    pb->seek(8 / 44100.0);
    s->set_frames16({1, 1, 2, 2});
    EXPECT_EQ(pb->mix(out.data(), 4, 1.0), 0);
    // Emptied: nothing to play, at once.
    s->set_data({});
    pb->start(0);
    EXPECT_EQ(pb->mix(out.data(), 4, 1.0), 0);
}

TEST(SamplePlayback, HugeStepsAndTinyLoopsNeverHang) {
    auto s = ramp_sample(1000);
    std::vector<float> out(2 * 735);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto mode : {AudioSample::LOOP_FORWARD, AudioSample::LOOP_BACKWARD, AudioSample::LOOP_PING_PONG}) {
        for (int64_t len : {1, 2, 999}) {
            s->set_loop_mode(mode);
            s->set_loop_begin(1);
            s->set_loop_end(1 + len);
            s->set_mix_rate(1000000);
            auto pb = s->instance_playback();
            pb->start(0.0001);
            for (int block = 0; block < 4; ++block) ASSERT_EQ(pb->mix(out.data(), 735, 20.0), 735);
            for (float v : out) ASSERT_TRUE(std::isfinite(v));
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
}

TEST(SamplePlayback, EightBitAndMonoData) {
    auto s = std::make_shared<AudioSample>();
    s->set_format(AudioSample::FORMAT_8_BITS);
    s->set_stereo(false);
    s->set_data({uint8_t(64), uint8_t(int8_t(-128))});
    ASSERT_EQ(s->frame_count(), 2);
    float l, r;
    s->frame_at(0, l, r);
    EXPECT_FLOAT_EQ(l, 0.5f);
    EXPECT_FLOAT_EQ(r, 0.5f);
    s->frame_at(1, l, r);
    EXPECT_FLOAT_EQ(r, -1.0f);
}

}  // namespace
}  // namespace mir
