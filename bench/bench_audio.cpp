// The mixer: one tick (735 frames) with 32 playing voices spread over every bus, every effect
// switched on (record, analyzer, distortion, two reverbs, two delays, panner), plus the thrown
// cassette's 8 analyzer reads of 7 bands. Targets: under 5 % of a 16.7 ms tick, and at most 4
// times the counter "x_plain": the full run's time over a hand-written plain sum of the same
// voices (their samples stepped at their pitch with linear interpolation, at fixed gains, into
// one block), timed side by side in the same run. BM_MixPlainSum mixes the same voices through
// the mixer on "Master" alone, with no effect. BM_MixLevelAsShipped: what a level's tick mixes;
// BM_MixPopulatedLevel: what it mixes with a hundred creatures; BM_MixOutOfHearing: pitched
// players too far to be heard.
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
        s[2 * size_t(i)] = v;
        s[2 * size_t(i) + 1] = v;
    }
    auto smp = AudioSample::from_frames(s);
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

// The reference: what summing the voices costs with no mixer around it.
struct HandSum {
    struct Voice {
        std::shared_ptr<AudioSample> smp;
        std::vector<float> frames;  // interleaved stereo, as floats
        double pos = 0, step = 1;
        float gl = 1, gr = 1;
    };
    std::vector<Voice> voices;
    std::vector<float> out;
    HandSum() {
        for (int i = 0; i < kVoices; ++i) {
            Voice v;
            v.smp = tone(110.0 * (1 + i % 12));
            const int64_t n = v.smp->frame_count();
            v.frames.resize(size_t(n) * 2);
            for (int64_t f = 0; f < n; ++f) v.smp->frame_at(f, v.frames[size_t(2 * f)], v.frames[size_t(2 * f + 1)]);
            v.step = 0.75 + 0.03 * i;
            v.gl = i % 2 ? 0.6f : 1.0f;
            v.gr = i % 2 ? 0.9f : 1.0f;
            voices.push_back(std::move(v));
        }
        out.resize(size_t(kAudioFramesPerTick) * 2);
    }
    void mix() {
        std::fill(out.begin(), out.end(), 0.0f);
        for (Voice& v : voices) {
            const double n = double(v.frames.size()) / 2;
            const float* s = v.frames.data();
            for (int i = 0; i < kAudioFramesPerTick; ++i) {
                if (v.pos >= n) v.pos -= n;
                const size_t idx = size_t(v.pos);
                const size_t next = idx + 1 < size_t(n) ? idx + 1 : 0;
                const float frac = float(v.pos - double(idx));
                out[2 * size_t(i)] += (s[2 * idx] + (s[2 * next] - s[2 * idx]) * frac) * v.gl;
                out[2 * size_t(i) + 1] += (s[2 * idx + 1] + (s[2 * next + 1] - s[2 * idx + 1]) * frac) * v.gr;
                v.pos += v.step;
            }
        }
    }
};

void BM_MixPlainSum(benchmark::State& st) {
    Rig rig(false);
    for (auto _ : st) {
        rig.server.mix(kAudioFramesPerTick);
        benchmark::DoNotOptimize(rig.server.last_block().data());
    }
}
BENCHMARK(BM_MixPlainSum)->Unit(benchmark::kMicrosecond);

void BM_MixTickAllEffects(benchmark::State& st) {
    Rig rig(true);
    auto* an = rig.server.get_bus_effect_as<AudioEffectSpectrumAnalyzer>(0, 1);
    const double centres[7] = {7, 80, 500, 600, 700, 800, 1000};
    HandSum hand;
    double sink = 0, mixer_s = 0, hand_s = 0;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        rig.server.mix(kAudioFramesPerTick);
        for (int r = 0; r < 8; ++r)
            for (double c : centres) sink += an->get_magnitude_for_frequency_range(c - 100, c + 100).x;
        const auto t1 = std::chrono::steady_clock::now();
        hand.mix();
        benchmark::DoNotOptimize(hand.out.data());
        const auto t2 = std::chrono::steady_clock::now();
        rig.keep_recorder_small();
        mixer_s += std::chrono::duration<double>(t1 - t0).count();
        hand_s += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(sink);
    const double per = mixer_s / double(st.iterations());
    st.counters["tick_share_%"] = per / (1.0 / 60.0) * 100.0;
    st.counters["mix_us"] = per * 1e6;
    st.counters["hand_sum_us"] = hand_s / double(st.iterations()) * 1e6;
    if (hand_s > 0) st.counters["x_plain"] = mixer_s / hand_s;
}
BENCHMARK(BM_MixTickAllEffects)->Unit(benchmark::kMicrosecond);

// The mix of a level as shipped: the content's bus layout (recorder idle, analyzer on), one
// looping stereo music on "Master", two quiet mono buzzes near the listener, twenty more playing
// out of hearing and ninety stopped players; the other buses carry nothing.
void BM_MixLevelAsShipped(benchmark::State& st) {
    SceneTree tree;
    AudioServer& server = tree.service<AudioServer>();
    auto music = tone(220);
    auto* m = tree.root()->make_child<AudioStreamPlayer>();
    m->set_stream(music);
    m->set_volume_db(-8);
    m->play();
    std::vector<int16_t> buzz(22050);
    for (size_t i = 0; i < buzz.size(); ++i) buzz[i] = int16_t(std::lrint(std::sin(double(i) * 0.2) * 3000));
    auto bee = AudioSample::from_frames(buzz, 44100, false);
    bee->set_loop_mode(AudioSample::LOOP_FORWARD);
    bee->set_loop_end(22050);
    for (int i = 0; i < 112; ++i) {
        auto* p = tree.root()->make_child<AudioStreamPlayer2D>();
        p->set_stream(bee);
        p->max_distance = 300;
        p->set_position({i < 2 ? 600.0 + 40 * i : 5000.0 + 100 * i, 100});
        p->set_volume_db(-12);
        if (i < 22) p->play();
    }
    server.set_listener_position({640, 100});
    for (auto _ : st) {
        server.mix(kAudioFramesPerTick);
        benchmark::DoNotOptimize(server.last_block().data());
    }
}
BENCHMARK(BM_MixLevelAsShipped)->Unit(benchmark::kMicrosecond);

// The mix of a level full of creatures, as world 1 with a hundred of them plays: 440 positional
// players, 100 of them playing mono 16-bit loops of one to two seconds at the mix rate (their
// volumes -24, -10 or 0 dB), about half of them within hearing and moving every tick (so their
// gains glide), a stereo music near the listener, and a few short sounds ending and started again.
void BM_MixPopulatedLevel(benchmark::State& st) {
    SceneTree tree;
    AudioServer& server = tree.service<AudioServer>();
    std::vector<int16_t> song(size_t(44100) * 8 * 2);
    for (size_t i = 0; i < song.size(); ++i) song[i] = int16_t(std::lrint(std::sin(double(i >> 1) * 0.031) * 6000));
    auto music = AudioSample::from_frames(song, 44100, true);
    auto* m = tree.root()->make_child<AudioStreamPlayer2D>();
    m->set_stream(music);
    m->set_volume_db(-6);
    m->set_position({600, 100});
    m->play();
    std::vector<std::shared_ptr<AudioSample>> loops, shots;
    for (int k = 0; k < 6; ++k) {
        std::vector<int16_t> buzz(size_t(44100 + 8000 * k));
        for (size_t i = 0; i < buzz.size(); ++i)
            buzz[i] = int16_t(std::lrint(std::sin(double(i) * (0.05 + 0.02 * k)) * 5000));
        auto smp = AudioSample::from_frames(buzz, 44100, false);
        smp->set_loop_mode(AudioSample::LOOP_FORWARD);
        smp->set_loop_end(int64_t(buzz.size()));
        loops.push_back(smp);
        buzz.resize(3000 + 1500 * size_t(k));
        shots.push_back(AudioSample::from_frames(buzz, 44100, false));
    }
    std::vector<AudioStreamPlayer2D*> movers, one_shots;
    const double volumes[3] = {-24, -10, 0};
    for (int i = 0; i < 440; ++i) {
        auto* p = tree.root()->make_child<AudioStreamPlayer2D>();
        p->max_distance = i % 3 ? 2000 : 500;
        p->set_volume_db(volumes[i % 3]);
        p->set_position({-300.0 + 30.0 * double(i >> 2), -40.0 - 10.0 * (i % 7)});
        if (i % 4 == 0) {
            p->set_stream(loops[size_t(i / 4) % loops.size()]);
            p->play(0.01 * i);
            movers.push_back(p);
        } else if (i % 40 == 1) {
            p->set_stream(shots[size_t(i / 40) % shots.size()]);
            one_shots.push_back(p);
        }
    }
    Vector2 listener{640, 100};
    int64_t t = 0;
    for (auto _ : st) {
        for (size_t k = 0; k < movers.size(); ++k) {
            const Vector2 at = movers[k]->get_position();
            movers[k]->set_position({at.x + std::sin(double(t + int64_t(k)) * 0.05) * 2.0, at.y});
        }
        listener.x += 1.5;
        if (listener.x > 3500) listener.x = 0;
        server.set_listener_position(listener);
        if (t % 10 == 0) one_shots[size_t(t / 10) % one_shots.size()]->play();
        server.on_audio(1.0 / 60);  // the tick's audio phase: the mix, then the "finished" signals
        benchmark::DoNotOptimize(server.last_block().data());
        ++t;
    }
}
BENCHMARK(BM_MixPopulatedLevel)->Unit(benchmark::kMicrosecond);

// Forty looping players out of hearing at pitches from 0.8 to 2.4 (the belts and machines of a
// level far from the camera): each block only moves their playheads.
void BM_MixOutOfHearing(benchmark::State& st) {
    SceneTree tree;
    AudioServer& server = tree.service<AudioServer>();
    for (int i = 0; i < 40; ++i) {
        auto* p = tree.root()->make_child<AudioStreamPlayer2D>();
        p->set_stream(tone(110.0 * (1 + i % 5)));
        p->set_pitch_scale(0.8 + 0.04 * i);
        p->max_distance = 500;
        p->set_position({5000.0 + 100 * i, 100});
        p->play();
    }
    server.set_listener_position({0, 100});
    for (auto _ : st) {
        server.mix(kAudioFramesPerTick);
        benchmark::DoNotOptimize(server.last_block().data());
    }
}
BENCHMARK(BM_MixOutOfHearing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mir
