// The mixer: one tick (735 frames) with 32 playing voices spread over every bus, every effect
// switched on (record, analyzer, distortion, two reverbs, two delays, panner), plus the thrown
// cassette's 8 analyzer reads of 7 bands. The target is under 10 % of a 16.7 ms tick (1.7 ms).
// BM_MixPlainSum mixes the same voices on "Master" with no effect at all: the counter
// "x_plain" of the full run is its time over that one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/scene/scene_tree.h"

namespace mir {
namespace {

constexpr int kVoices = 32;

std::shared_ptr<AudioSample> tone(double hz) {
    std::vector<int16_t> s(44100 * 2);
    for (int i = 0; i < 44100; ++i) {
        int16_t v = int16_t(std::lrint(std::sin(2 * M_PI * hz * i / 44100.0) * 2000));
        s[size_t(2 * i)] = v;
        s[size_t(2 * i + 1)] = v;
    }
    auto smp = AudioSample::from_frames(std::move(s));
    smp->set_loop_mode(AudioSample::LOOP_FORWARD);
    smp->set_loop_end(44100);
    return smp;
}

struct Rig {
    SceneTree tree;
    AudioServer& server;
    explicit Rig(bool effects) : server(tree.service<AudioServer>()) {
        if (!effects) server.set_bus_layout({AudioBusDesc{"Master", 0, false, "", {}}});
        for (int b = 0; b < server.get_bus_count(); ++b)
            for (int k = 0; k < server.get_bus_effect_count(b); ++k) server.set_bus_effect_enabled(b, k, true);
        if (auto* rec = server.get_bus_effect_as<AudioEffectRecord>(0, 0)) rec->set_recording_active(true);
        for (int i = 0; i < kVoices; ++i) {
            AudioVoice* v;
            if (i % 2) {
                auto* p = tree.root()->make_child<AudioStreamPlayer2D>();
                p->set_position({double(i * 40), 100});
                v = p;
            } else {
                v = tree.root()->make_child<AudioStreamPlayer>();
            }
            v->set_stream(tone(110.0 * (1 + i % 12)));
            v->set_pitch_scale(0.75 + 0.03 * i);  // interpolated steps, as in play
            v->set_bus(server.get_bus_name(i % server.get_bus_count()));
            v->play();
        }
        server.set_listener_position({640, 100});
    }
    // Restarts the capture now and then so it does not grow over the whole run.
    void keep_recorder_small() {
        if (auto* rec = server.get_bus_effect_as<AudioEffectRecord>(0, 0); rec && rec->captured_frames() > 44100 * 60) {
            rec->set_recording_active(false);
            rec->set_recording_active(true);
        }
    }
};

double g_plain_seconds = 0;

void BM_MixPlainSum(benchmark::State& st) {
    Rig rig(false);
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : st) {
        rig.server.mix(kAudioFramesPerTick);
        benchmark::DoNotOptimize(rig.server.last_block().data());
    }
    g_plain_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / double(st.iterations());
}
BENCHMARK(BM_MixPlainSum)->Unit(benchmark::kMicrosecond);

void BM_MixTickAllEffects(benchmark::State& st) {
    Rig rig(true);
    auto* an = rig.server.get_bus_effect_as<AudioEffectSpectrumAnalyzer>(0, 1);
    const double centres[7] = {7, 80, 500, 600, 700, 800, 1000};
    double sink = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : st) {
        rig.server.mix(kAudioFramesPerTick);
        for (int r = 0; r < 8; ++r)
            for (double c : centres) sink += an->get_magnitude_for_frequency_range(c - 100, c + 100).x;
        rig.keep_recorder_small();
    }
    benchmark::DoNotOptimize(sink);
    const double per =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / double(st.iterations());
    st.counters["tick_share_%"] = per / (1.0 / 60.0) * 100.0;
    if (g_plain_seconds > 0) st.counters["x_plain"] = per / g_plain_seconds;
}
BENCHMARK(BM_MixTickAllEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mir
