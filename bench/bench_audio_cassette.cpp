// A 60-second cassette: capturing it through the record effect of "Master" (3600 ticks of a
// playing tone), and writing it as a cassette file (target: the write under 50 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/audio_files.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/scene/scene_tree.h"

namespace mir {
namespace {

// Plays a one-second looping tone and captures it, relying on the record effect being the first
// effect of bus 0. Calling mix directly leaves out the rest of a tick: 3600 blocks of 735 frames
// make 2,646,000 frames, 60 s at 44,100 Hz.
std::shared_ptr<AudioSample> record_minute(SceneTree& tree) {
    AudioServer& s = tree.service<AudioServer>();
    auto* p = tree.root()->make_child<AudioStreamPlayer>();
    std::vector<int16_t> data(44100 * 2);
    for (int i = 0; i < 44100; ++i)
        data[size_t(2 * i)] = data[size_t(2 * i + 1)] = int16_t(std::lrint(std::sin(i * 0.05) * 8000));
    auto smp = AudioSample::from_frames(std::move(data));
    smp->set_loop_mode(AudioSample::LOOP_FORWARD);
    smp->set_loop_end(44100);
    p->set_stream(smp);
    p->play();
    auto* rec = s.get_bus_effect_as<AudioEffectRecord>(0, 0);
    rec->set_recording_active(true);
    for (int t = 0; t < 3600; ++t) s.mix(kAudioFramesPerTick);
    rec->set_recording_active(false);
    return rec->get_recording();
}

// Each pass builds a new tree and tone, so their cost is part of the time. The count is fixed at 3
// because a single pass already mixes 3600 blocks.
void BM_RecordOneMinute(benchmark::State& st) {
    for (auto _ : st) {
        SceneTree tree;
        auto take = record_minute(tree);
        benchmark::DoNotOptimize(take.get());
    }
}
BENCHMARK(BM_RecordOneMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

// The take is recorded once, before the loop. All passes write to the same path, so one remove at
// the end clears up.
void BM_WriteOneMinuteCassette(benchmark::State& st) {
    SceneTree tree;
    auto take = record_minute(tree);
    const std::string path = (std::filesystem::temp_directory_path() / "bench_cassette0.wav").string();
    for (auto _ : st) benchmark::DoNotOptimize(write_cassette_wav(path, *take));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteOneMinuteCassette)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mir
