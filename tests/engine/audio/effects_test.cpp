// The bus effects on their own: impulses and tones through each DSP block.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_effects.h"
#include "engine/audio/audio_stream.h"

namespace mir {
namespace {

std::vector<float> impulse(int frames, float l = 1.0f, float r = 1.0f) {
    std::vector<float> v(size_t(frames) * 2, 0.0f);
    v[0] = l;
    v[1] = r;
    return v;
}

// Processes in tick-sized blocks, as the mixer does.
void run(AudioEffect& e, std::vector<float>& v) {
    const int frames = int(v.size() / 2);
    for (int at = 0; at < frames; at += 735) e.process(v.data() + 2 * at, std::min(735, frames - at));
}

TEST(AudioEffects, DelayTapsAndFeedbackEchoOnTime) {
    AudioEffectDelay d;
    d.tap1 = {true, 100, -6.0206f, 0.5f};  // 4410 frames, half level, panned right
    d.tap2.active = false;
    d.feedback_active = true;
    d.feedback_delay_ms = 200;  // 8820 frames
    d.feedback_level_db = -6.0206f;
    d.feedback_lowpass_hz = 20000;
    std::vector<float> v = impulse(44100);
    run(d, v);
    EXPECT_FLOAT_EQ(v[0], 1.0f);               // dry
    EXPECT_NEAR(v[2 * 4410], 0.25f, 1e-4);     // tap 1, left: 0.5 x 0.5
    EXPECT_NEAR(v[2 * 4410 + 1], 0.5f, 1e-4);  // tap 1, right: 0.5 x 1
    const float echo1 = v[2 * 8820], echo2 = v[2 * 17640];
    EXPECT_GT(echo1, 0.5f);                   // the feedback line's first echo
    EXPECT_NEAR(echo2 / echo1, 0.5f, 0.05f);  // then each one at -6 dB
    for (size_t i = 2 * 4411; i < 2 * 8810; ++i) ASSERT_EQ(v[i], 0.0f) << i;
}

TEST(AudioEffects, ReverbTailRingsThenDecays) {
    AudioEffectReverb r;
    r.set_room_size(0.8f);
    r.set_wet(0.5f);
    r.set_dry(1.0f);
    std::vector<float> v = impulse(44100 * 12);
    run(r, v);
    EXPECT_FLOAT_EQ(v[0], 1.0f);
    double early = 0, late = 0;
    for (size_t i = 2 * 2205; i < 2 * 22050; ++i) early += std::fabs(v[i]);
    for (size_t i = v.size() - 2 * 44100; i < v.size(); ++i) late += std::fabs(v[i]);
    for (float x : v) ASSERT_TRUE(std::isfinite(x));
    EXPECT_GT(early, 1.0);
    EXPECT_LT(late, early * 1e-3);
    // Out-of-range settings are clamped.
    r.set_room_size(7);
    r.set_predelay_ms(-3);
    EXPECT_EQ(r.get_room_size(), 1.0f);
    EXPECT_EQ(r.get_predelay_ms(), 0.0f);
}

TEST(AudioEffects, DistortionCurvesStayBounded) {
    for (auto mode : {AudioEffectDistortion::MODE_CLIP, AudioEffectDistortion::MODE_ATAN,
                      AudioEffectDistortion::MODE_LOFI, AudioEffectDistortion::MODE_OVERDRIVE}) {
        SCOPED_TRACE(int(mode));
        AudioEffectDistortion d;
        d.mode = mode;
        d.drive = 0.8f;
        d.keep_hf_hz = 20000;
        std::vector<float> v(2 * 4410);
        for (size_t i = 0; i < v.size(); ++i) {
            const size_t frame = i / 2;
            v[i] = 0.9f * float(std::sin(2 * M_PI * 110 * double(frame) / 44100));
        }
        const std::vector<float> in = v;
        run(d, v);
        double diff = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            ASSERT_TRUE(std::isfinite(v[i]));
            ASSERT_LE(std::fabs(v[i]), 1.1f);
            diff += std::fabs(v[i] - in[i]);
        }
        EXPECT_GT(diff / double(v.size()), 0.01);  // it does change the sound
    }
}

TEST(AudioEffects, PannerMovesTheImage) {
    AudioEffectPanner p;
    p.pan = 1.0f;
    std::vector<float> v = {0.5f, 0.25f};
    p.process(v.data(), 1);
    EXPECT_FLOAT_EQ(v[0], 0.0f);
    EXPECT_FLOAT_EQ(v[1], 0.75f);
    p.pan = -0.5f;
    v = {0.5f, 0.25f};
    p.process(v.data(), 1);
    EXPECT_FLOAT_EQ(v[0], 0.625f);
    EXPECT_FLOAT_EQ(v[1], 0.125f);
}

TEST(AudioEffects, RecordCapturesOnlyWhileActiveUpToItsBound) {
    AudioEffectRecord r;
    std::vector<float> v = {0.5f, -0.5f, 2.0f, -2.0f, 0.25f, 0.0f};
    r.process(v.data(), 3);
    EXPECT_EQ(r.get_recording(), nullptr);  // nothing captured while off
    r.set_recording_active(true);
    r.set_max_frames(2);
    r.process(v.data(), 3);
    r.process(v.data(), 3);
    auto s = r.get_recording();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->frame_count(), 2);
    EXPECT_EQ(s->get_mix_rate(), 44100);
    EXPECT_TRUE(s->is_stereo());
    EXPECT_EQ(s->get_loop_mode(), AudioSample::LOOP_DISABLED);
    float l, rr;
    s->frame_at(1, l, rr);
    EXPECT_FLOAT_EQ(l, 32767.0f / 32768.0f);  // clipped at full scale
    EXPECT_FLOAT_EQ(rr, -1.0f);
    // Off keeps the capture; on again starts afresh.
    r.set_recording_active(false);
    EXPECT_EQ(r.get_recording()->frame_count(), 2);
    r.set_recording_active(true);
    EXPECT_EQ(r.get_recording(), nullptr);
}

// The capture converts samples several at a time: each comes out as float_to_i16 makes it,
// through the ties, the bounds, infinities and NaN, wherever it falls in the block.
TEST(AudioEffects, RecordConvertsEachSampleAsFloatToI16) {
    const float k = 1.0f / 32768.0f;
    const std::vector<float> values = {0.5f * k,      1.5f * k,       -2.5f * k,       -0.5f * k,     32767.5f * k,
                                       -32768.5f * k, 1.0f,           -1.0f,           -1.00001f,     0.99999f,
                                       1e-40f,        -0.0f,          INFINITY,        -INFINITY,     NAN,
                                       32766.5f * k,  -32767.49f * k, 12345.678f * k,  -0.25f,        0.75f};
    for (size_t skew = 0; skew < 4; ++skew) {  // every value in every place of a group of four
        SCOPED_TRACE(skew);
        std::vector<float> v(skew, 0.1f);
        v.insert(v.end(), values.begin(), values.end());
        if (v.size() % 2) v.push_back(0.2f);
        AudioEffectRecord r;
        r.set_recording_active(true);
        r.process(v.data(), int(v.size() / 2));
        const auto take = r.get_recording();
        const std::vector<uint8_t>& got = take->get_data();
        ASSERT_EQ(got.size(), v.size() * 2);
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(int16_t(uint16_t(got[2 * i] | (got[2 * i + 1] << 8))), float_to_i16(v[i])) << "value " << v[i];
    }
}

}  // namespace
}  // namespace mir
