// The level benchmarks' shared tree: a scene given as JSON text, started headless the way the
// game starts a level (drawing off, the shared generator seeded, a user folder of its own that is
// removed at the end), settled for some ticks, then ticked in the timed loop.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/os/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/game.h"

namespace mir::bench {

class LevelBench {
    LogCapture quiet_{true};  // first made, last gone: the tree's start and end print nothing

public:
    // Registers `json` as the scene `name` and starts the tree in it; a level that does not load
    // skips the benchmark (ok() is false).
    LevelBench(benchmark::State& state, const std::string& name, const std::string& json, uint64_t seed,
               int settle_ticks)
        : dir_(std::filesystem::temp_directory_path() / ("mirdolan_" + name.substr(name.rfind('/') + 1))) {
        seed_shared_rng(seed);
        SceneLibrary::get().add_virtual(name, json);
        std::filesystem::remove_all(dir_);
        tree.service<Renderer>().drawing_enabled = false;
        AppOptions opt;
        opt.headless = true;
        opt.scene = name;
        opt.user_dir = dir_.string();
        ok_ = start_tree(tree, opt, game::hooks());
        if (!ok_) {
            state.SkipWithError("the bench level does not load");
            return;
        }
        tree.step(settle_ticks);
    }
    ~LevelBench() { std::filesystem::remove_all(dir_); }
    LevelBench(const LevelBench&) = delete;
    LevelBench& operator=(const LevelBench&) = delete;

    bool ok() const { return ok_; }

    // The timed loop: one tick, then `each(ticks)`, per iteration; sets "ticks_per_s" and returns
    // the ticks run.
    template <class F>
    int64_t run(benchmark::State& state, F each) {
        int64_t ticks = 0;
        for (auto _ : state) {
            tree.tick();
            each(++ticks);
        }
        state.counters["ticks_per_s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
        return ticks;
    }
    int64_t run(benchmark::State& state) {
        return run(state, [](int64_t) {});
    }

    SceneTree tree;

private:
    std::filesystem::path dir_;
    bool ok_ = false;
};

// Seconds per creature tick under `counter` (printed with an SI prefix: "2.1u" is 2.1 µs).
inline void per_creature_tick(benchmark::State& state, const char* counter, int64_t ticks, int creatures) {
    state.counters[counter] =
        benchmark::Counter(double(ticks) * creatures, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace mir::bench
