// Cassette recordings for tests: tones written into the user folder's slots.
#pragma once

#include <memory>

namespace mir {
class AudioSample;
}

namespace mir::test {

// A stereo sine of `seconds` at `hz` and amplitude `amp` (0 .. 1).
std::shared_ptr<AudioSample> tone(double hz, double seconds, double amp = 0.5);
// Writes it as "cassette<slot>.wav" in the user folder.
void write_tone(int slot, double hz, double seconds, double amp = 0.5);

}  // namespace mir::test
