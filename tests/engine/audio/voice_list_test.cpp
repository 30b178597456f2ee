// The mixer looks only at the voices that are playing: its list must follow every start and
// stop, whichever way a voice comes and goes.
#include <gtest/gtest.h>

#include "audio_test_util.h"

namespace mir {
namespace {

// Voice `bit` plays a loop holding 16 << bit, so the first output sample tells which voices
// were mixed: one bit each.
std::shared_ptr<AudioSample> bit_sample(int bit, bool loop = true) {
    std::vector<int16_t> s(size_t(4410) * 2, int16_t(16 << bit));
    auto smp = AudioSample::from_frames(s);
    if (loop) {
        smp->set_loop_mode(AudioSample::LOOP_FORWARD);
        smp->set_loop_end(4410);
    }
    return smp;
}

int mixed_bits(const AudioServer& s) {
    const float v = s.last_block().empty() ? 0.0f : s.last_block().front();
    return int(std::lrint(double(v) * 32768.0 / 16.0));
}

TEST(AudioVoiceList, FollowsStartsStopsRemovalsAndEndings) {
    SceneTree tree;
    AudioServer& server = tree.service<AudioServer>();
    std::vector<AudioStreamPlayer*> p;
    for (int i = 0; i < 4; ++i) {
        p.push_back(tree.root()->make_child<AudioStreamPlayer>());
        p.back()->set_stream(bit_sample(i));
        p.back()->play();
    }
    // Started before it enters the tree: mixed from its first block there.
    auto early = std::make_unique<AudioStreamPlayer>();
    early->set_stream(bit_sample(4));
    early->play();
    auto* e = static_cast<AudioStreamPlayer*>(tree.root()->add_child(std::move(early)));
    tree.step(1);
    EXPECT_EQ(mixed_bits(server), 0b11111);
    EXPECT_EQ(server.playing_voice_count(), 5u);

    // The first voice leaves (the others move down the server's list), then the ones after it
    // start and stop: each change lands on its own voice.
    std::unique_ptr<Node> gone = tree.root()->remove_child(p[0]);
    p[2]->stop();
    tree.step(1);
    EXPECT_EQ(mixed_bits(server), 0b11010);
    p[2]->play();
    e->stop();
    tree.step(1);
    EXPECT_EQ(mixed_bits(server), 0b01110);

    // Back in the tree it is stopped (leaving stopped it) until played again.
    tree.root()->add_child(std::move(gone));
    tree.step(1);
    EXPECT_EQ(mixed_bits(server), 0b01110);
    p[0]->play();
    tree.step(1);
    EXPECT_EQ(mixed_bits(server), 0b01111);

    // A voice freed while playing, and a sound that ends by itself within a block.
    tree.root()->remove_child(p[1]).reset();
    p[3]->set_stream(bit_sample(3, false));  // 4410 frames: ends in its seventh block
    p[3]->play();
    tree.step(6);
    EXPECT_EQ(mixed_bits(server), 0b01101);
    tree.step(1);
    EXPECT_FALSE(p[3]->is_playing());
    tree.step(1);
    EXPECT_EQ(mixed_bits(server), 0b00101);
    EXPECT_EQ(server.playing_voice_count(), 2u);
    p[3]->play();
    tree.step(1);
    EXPECT_EQ(mixed_bits(server), 0b01101);
}

}  // namespace
}  // namespace mir
