/*
 * Builds a sine in memory and writes it as the WAV that a cassette slot names, in whichever user
 * folder is current at the call.
 */
#include "game/support/recordings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream.h"
#include "engine/os/os.h"
#include "game/Objects/RadioCassette/RadioCassette.h"

namespace mir::test {

std::shared_ptr<AudioSample> tone(double hz, double seconds, double amp) {
    const int frames = int(seconds * kAudioMixRate);
    std::vector<int16_t> s(size_t(frames) * 2);
    // Both channels of a frame get one value; `amp` 0.5 peaks near 16384, while above 1 the peak
    // no longer fits in int16_t.
    for (int i = 0; i < frames; ++i)
        s[size_t(2 * i)] = s[size_t(2 * i + 1)] =
            int16_t(std::lrint(std::sin(2 * M_PI * hz * i / double(kAudioMixRate)) * amp * 32767));
    return AudioSample::from_frames(std::move(s));
}

void write_tone(int slot, double hz, double seconds, double amp) {
    EXPECT_TRUE(write_cassette_wav(OS::get().user_path(game::RadioCassette::slot_name(slot)), *tone(hz, seconds, amp)));
}

}  // namespace mir::test
