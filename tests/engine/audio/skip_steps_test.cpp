// An inaudible voice at any pitch moves its playhead by runs of steps at once: it must land
// exactly where mixing the same blocks leaves it, every block, whatever the pitch and start,
// across the places where the playhead's spacing doubles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace mir {
namespace {

TEST(SkipSteps, SkippedBlocksLeaveThePlayheadWhereMixingDoes) {
    // 2^19 mono frames at the mix rate, so the step is the pitch itself.
    std::vector<int16_t> frames(size_t(1) << 19, int16_t(100));
    auto s = AudioSample::from_frames(frames, 44100, false);
    struct Case {
        double start_frame, pitch;
    };
    const Case cases[] = {
        {0, 0.61},
        {0.3, 2.55},
        {1000.25, 1.3},
        {131071.9, 0.75},                     // crosses 2^17
        {131000, 1 + 0x1p-36},                // half a spacing over 1 in [2^17, 2^18): ties, by parity
        {262100.5, 1.5 + 0x1p-35 + 0x1p-37},  // crosses 2^18 with a step that rounds differently there
        {70000, 0.999999999},
        {3.75, 7.9},
    };
    // A start on an odd multiple of the spacing in [2^17, 2^18) that seconds carry exactly: there
    // the first tie rounds up and the next ones down.
    double odd = 140000;
    for (int k = 1; k < 200; k += 2) {
        odd = 140000 + k * 0x1p-35;
        if (odd / 44100.0 * 44100.0 == odd) break;
    }
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({odd, 1 + 0x1p-36});
    std::vector<float> out(2 * 735);
    for (const Case& c : all) {
        auto mixed = s->instance_playback(), skipped = s->instance_playback();
        mixed->start(c.start_frame / 44100.0);
        skipped->start(c.start_frame / 44100.0);
        auto* m = static_cast<AudioSamplePlayback*>(mixed.get());
        auto* k = static_cast<AudioSamplePlayback*>(skipped.get());
        ASSERT_EQ(m->frame_position(), k->frame_position());
        for (int block = 0; block < 40; ++block) {
            const int got = mixed->mix(out.data(), 735, c.pitch);
            ASSERT_EQ(skipped->skip(735, c.pitch), got) << c.start_frame << " x" << c.pitch << " block " << block;
            ASSERT_EQ(m->frame_position(), k->frame_position())
                << c.start_frame << " x" << c.pitch << " block " << block;
            if (got < 735) break;
        }
    }
}

}  // namespace
}  // namespace mir
