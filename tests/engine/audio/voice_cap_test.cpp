// The mixer renders at most kMaxMixedVoices voices a block: the quietest beyond that glide out
// and only move their playheads, and glide back in once they are among the loudest again.
#include <gtest/gtest.h>

#include "audio_test_util.h"

namespace mir {
namespace {

// A looping sample holding one value, so a block's output is the sum of the mixed gains.
std::shared_ptr<AudioSample> constant_sample(int16_t value) {
    std::vector<int16_t> s(size_t(4410) * 2, value);
    auto smp = AudioSample::from_frames(std::move(s));
    smp->set_loop_mode(AudioSample::LOOP_FORWARD);
    smp->set_loop_begin(0);
    smp->set_loop_end(4410);
    return smp;
}

TEST(AudioVoiceCap, TheQuietestBeyondTheCapAreSilentButKeepTheirPlace) {
    constexpr size_t kVoices = AudioServer::kMaxMixedVoices + 2;
    SceneTree tree;
    AudioServer& server = tree.service<AudioServer>();
    auto smp = constant_sample(1024);  // 1/32 full scale
    std::vector<AudioStreamPlayer*> players;
    for (size_t i = 0; i < kVoices; ++i) {
        auto* p = tree.root()->make_child<AudioStreamPlayer>();
        p->set_stream(smp);
        p->set_volume_db(-0.1 * double(i));  // voice 0 the loudest
        p->play();
        players.push_back(p);
    }
    auto sum_of = [&](size_t first, size_t last) {
        double sum = 0;
        for (size_t i = first; i < last; ++i) sum += std::pow(10.0, -0.1 * double(i) / 20.0) / 32.0;
        return sum;
    };
    const auto& out = server.last_block();
    tree.step(1);
    // The two quietest never started sounding.
    EXPECT_NEAR(out.front(), sum_of(0, AudioServer::kMaxMixedVoices), 1e-4);
    EXPECT_NEAR(out.back(), sum_of(0, AudioServer::kMaxMixedVoices), 1e-4);

    // The quietest becomes the loudest: it glides in while the one it pushes out glides away.
    players.back()->set_volume_db(6.0);
    tree.step(1);
    const double loud = std::pow(10.0, 6.0 / 20.0) / 32.0;
    const double before = sum_of(0, AudioServer::kMaxMixedVoices);
    const double after = sum_of(0, AudioServer::kMaxMixedVoices - 1) + loud;
    EXPECT_NEAR(out.front(), before, 1e-4) << "no jump at the block's start";
    EXPECT_NEAR(out[out.size() - 2], after, 2e-3);
    tree.step(1);
    EXPECT_NEAR(out.front(), after, 1e-4);
    EXPECT_NEAR(out.back(), after, 1e-4);
    for (auto* p : players) EXPECT_DOUBLE_EQ(p->get_playback_position(), players.front()->get_playback_position());

    // Under the cap again, every voice sounds.
    players.front()->stop();
    players[1]->stop();
    tree.step(2);
    EXPECT_NEAR(out.back(), sum_of(2, kVoices - 1) + loud, 1e-4);
}

}  // namespace
}  // namespace mir
