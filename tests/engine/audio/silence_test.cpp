// Silent buses: a bus with nothing to play and quiet effects is skipped by the mixer, and the
// output stays exactly what running its effects would give, through the tails and when a voice
// starts again.
#include <gtest/gtest.h>

#include "audio_test_util.h"

namespace mir {
namespace {

constexpr int kBlock = kAudioFramesPerTick;

// The effects under test, set apart from the defaults so their tails are short. `which`: one
// of them by index, or -1 for all in a chain.
constexpr int kEffects = 5;
std::vector<std::shared_ptr<AudioEffect>> make_chain(int which) {
    auto dist = std::make_shared<AudioEffectDistortion>();
    dist->drive = 0.7f;
    dist->keep_hf_hz = 4000;
    auto rev = std::make_shared<AudioEffectReverb>();
    rev->set_room_size(0.1f);
    rev->set_predelay_ms(200);  // longer than the burst: the combs are still empty after it
    auto del = std::make_shared<AudioEffectDelay>();
    del->feedback_level_db = -20;
    del->feedback_delay_ms = 120;
    auto an = std::make_shared<AudioEffectSpectrumAnalyzer>();
    auto pan = std::make_shared<AudioEffectPanner>();
    pan->pan = 0.3f;
    std::vector<std::shared_ptr<AudioEffect>> all = {dist, rev, del, an, pan};
    if (which < 0) return all;
    return {all[size_t(which)]};
}

bool chain_quiet(AudioServer& s) {
    for (int k = 0; k < s.get_bus_effect_count(1); ++k)
        if (!s.get_bus_effect(1, k)->is_quiet()) return false;
    return true;
}

// A short burst played on "Fx" (Master carries nothing else), stopped, started again after a
// gap: every output block equals the effects run by hand over the same input, with no skipping.
TEST(AudioSilence, SkippedBusMixesExactlyAsItsEffects) {
    struct Case {
        int effect;      // as make_chain
        int gap_blocks;  // silent blocks between the two bursts; -1: until the chain is quiet
    };
    std::vector<Case> cases;
    for (int e = -1; e < kEffects; ++e)
        for (int gap : {1, -1}) cases.push_back({e, gap});
    const int burst = 3 * kBlock;  // ends with a block: the filters still hold it
    auto smp = test::sine_sample(440, 0.5, burst);
    smp->set_loop_mode(AudioSample::LOOP_DISABLED);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.effect << ", gap " << c.gap_blocks);
        test::PlayerRig rig(smp, "Fx");
        AudioBusDesc fx{"Fx", 0, false, "Master", {}};
        for (auto& e : make_chain(c.effect)) fx.effects.push_back({e, true});
        rig.server.set_bus_layout({AudioBusDesc{"Master", 0, false, "", {}}, fx});
        auto reference = make_chain(c.effect);
        std::vector<float> in(size_t(kBlock) * 2);
        int64_t next_frame = 0;  // frame of the burst the voice is at, or -1 when stopped
        auto block = [&] {
            std::fill(in.begin(), in.end(), 0.0f);
            for (int f = 0; f < kBlock && next_frame >= 0 && next_frame < burst; ++f, ++next_frame)
                smp->frame_at(next_frame, in[size_t(2 * f)], in[size_t(2 * f + 1)]);
            for (auto& e : reference) e->process(in.data(), kBlock);
            rig.server.mix(kBlock);
            const std::vector<float>& out = rig.server.last_block();
            for (size_t i = 0; i < in.size(); ++i)
                if (out[i] != in[i]) return testing::AssertionFailure() << "sample " << i << " differs";
            for (size_t k = 0; k < reference.size(); ++k) {
                auto* an = rig.server.get_bus_effect_as<AudioEffectSpectrumAnalyzer>(1, int(k));
                auto* ref_an = dynamic_cast<AudioEffectSpectrumAnalyzer*>(reference[k].get());
                if (!an) continue;
                for (int bin : {1, 20, 300})
                    if (an->bin_magnitude(bin, 0) != ref_an->bin_magnitude(bin, 0))
                        return testing::AssertionFailure() << "spectrum bin " << bin << " differs";
            }
            return testing::AssertionSuccess();
        };
        rig.player->play();
        for (int n = 0; n < 4 || rig.player->is_playing(); ++n) ASSERT_TRUE(block()) << "block " << n;
        if (c.gap_blocks < 0) {
            if (c.effect < 0) {
                EXPECT_FALSE(chain_quiet(rig.server)) << "the tails ring on after the burst";
            }
            for (int n = 0; n < 2000 && !chain_quiet(rig.server); ++n) ASSERT_TRUE(block());
            ASSERT_TRUE(chain_quiet(rig.server)) << "the tails die out to exact zero";
            EXPECT_TRUE(block());  // skipped
        } else {
            for (int n = 0; n < c.gap_blocks; ++n) ASSERT_TRUE(block());
        }
        rig.player->play();
        next_frame = 0;
        ASSERT_TRUE(block()) << "the first block of the new start";
        float peak = 0;
        for (float v : rig.server.last_block()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << "the start is not lost";
        for (int n = 0; n < 8; ++n) ASSERT_TRUE(block());
    }
}

// Each effect on its own: quiet from the start, not quiet once fed a sound, quiet again once
// its state has come back to zero, and a silent block through a quiet effect stays silent.
TEST(AudioSilence, EffectsTellWhenTheirStateIsZero) {
    auto chain = make_chain(-1);
    chain.push_back(std::make_shared<AudioEffectRecord>());
    std::vector<float> pulse(size_t(kBlock) * 2, 0.0f), silent(size_t(kBlock) * 2, 0.0f);
    pulse[size_t(2 * kBlock - 2)] = 0.8f;  // on the last frame: the filters still hold it
    for (auto& e : chain) {
        SCOPED_TRACE(e->type_name());
        ASSERT_TRUE(e->is_quiet());
        std::vector<float> b = pulse;
        e->process(b.data(), kBlock);
        const bool stateless = std::string(e->type_name()) == "panner" || std::string(e->type_name()) == "record";
        EXPECT_EQ(e->is_quiet(), stateless);
        int n = 0;
        for (; n < 5000 && !e->is_quiet(); ++n) {
            b = silent;
            e->process(b.data(), kBlock);
        }
        EXPECT_TRUE(e->is_quiet()) << "after " << n << " silent blocks";
        b = silent;
        e->process(b.data(), kBlock);
        EXPECT_EQ(b, silent);
    }
    auto rec = std::make_shared<AudioEffectRecord>();
    rec->set_recording_active(true);
    EXPECT_FALSE(rec->is_quiet()) << "a capture records silence too";
}

}  // namespace
}  // namespace mir
