// Fuzzes the cassette reader: any bytes give a sample or an error, never a crash or a read out
// of bounds; a sample that is read plays, and writes back to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mir::CassetteRead r = mir::parse_cassette_wav(data, size);
    if ((r.sample == nullptr) == (r.error == mir::CassetteError::None)) __builtin_trap();
    if (!r.sample) return 0;
    if (r.sample->frame_count() * 4 > int64_t(size)) __builtin_trap();

    // Loop points taken from the input itself, in every mode.
    const int64_t n = r.sample->frame_count();
    r.sample->set_loop_begin(size > 0 ? int64_t(data[0]) % (n + 1) : 0);
    r.sample->set_loop_end(size > 1 ? int64_t(data[size - 1]) * 7 % (n + 2) : n);
    std::vector<float> out(2 * 256);
    for (auto mode : {mir::AudioSample::LOOP_DISABLED, mir::AudioSample::LOOP_FORWARD, mir::AudioSample::LOOP_BACKWARD,
                      mir::AudioSample::LOOP_PING_PONG}) {
        r.sample->set_loop_mode(mode);
        auto pb = r.sample->instance_playback();
        pb->start(0);
        pb->mix(out.data(), 256, size > 2 ? 0.25 + data[1] / 16.0 : 1.0);
    }

    const std::vector<uint8_t> again = mir::encode_cassette_wav(*r.sample);
    mir::CassetteRead back = mir::parse_cassette_wav(again.data(), again.size());
    if (!back.sample || back.sample->get_data() != r.sample->get_data()) __builtin_trap();
    return 0;
}
