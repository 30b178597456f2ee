// Helpers shared by the audio tests: generated samples and a tree with a player on a bus.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/scene/scene_tree.h"

namespace mir::test {

// One second (by default) of a stereo sine at 44100 Hz; a whole number of cycles per second
// makes a seamless forward loop.
inline std::shared_ptr<AudioSample> sine_sample(double hz, double amplitude, int frames = 44100,
                                                double right_amplitude = -1) {
    if (right_amplitude < 0) right_amplitude = amplitude;
    std::vector<int16_t> s(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        double v = std::sin(2.0 * M_PI * hz * i / 44100.0);
        s[size_t(2 * i)] = int16_t(std::lrint(v * amplitude * 32767.0));
        s[size_t(2 * i + 1)] = int16_t(std::lrint(v * right_amplitude * 32767.0));
    }
    auto smp = AudioSample::from_frames(std::move(s));
    smp->set_loop_mode(AudioSample::LOOP_FORWARD);
    smp->set_loop_begin(0);
    smp->set_loop_end(frames);
    return smp;
}

// Frame i holds the value i * 4 on the left and -(i * 4) on the right (exact in 16 bits), so a
// mixed output tells which source frame it came from.
inline std::shared_ptr<AudioSample> ramp_sample(int frames) {
    std::vector<int16_t> s(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        s[size_t(2 * i)] = int16_t(i * 4);
        s[size_t(2 * i + 1)] = int16_t(-i * 4);
    }
    return AudioSample::from_frames(std::move(s));
}
inline double ramp_index(float left) { return double(left) * 32768.0 / 4.0; }

// A tree with one plain player under the root playing `stream` on `bus`.
struct PlayerRig {
    SceneTree tree;
    AudioServer& server;
    AudioStreamPlayer* player;
    explicit PlayerRig(std::shared_ptr<AudioStream> stream, const std::string& bus = "Master")
        : server(tree.service<AudioServer>()), player(tree.root()->make_child<AudioStreamPlayer>()) {
        player->set_name("Player");
        player->set_bus(bus);
        player->set_stream(std::move(stream));
    }
    AudioEffectSpectrumAnalyzer* analyzer() { return server.get_bus_effect_as<AudioEffectSpectrumAnalyzer>(0, 1); }
    AudioEffectRecord* recorder() { return server.get_bus_effect_as<AudioEffectRecord>(0, 0); }
};

}  // namespace mir::test
