// Factory world 1 as the player meets it, stepped headless: ticks only (target: at least 2,000
// ticks a second, so logic takes under a tenth of a 60 Hz frame), and ticks with every frame
// drawn by the software renderer (what a headless run with screenshots costs; the desktop draws
// through SDL_Renderer instead, see bench_render); the machines' test level beside it.
#include <benchmark/benchmark.h>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

static void run_level(benchmark::State& state, const char* scene, bool draw) {
    LogCapture quiet;
    seed_shared_rng(7);
    SceneTree tree;
    tree.service<Renderer>().drawing_enabled = draw;
    AppOptions opt;
    opt.headless = true;
    opt.scene = scene;
    if (!start_tree(tree, opt)) {
        state.SkipWithError("the level does not load");
        return;
    }
    tree.step(60);  // the wipe opens, saved entities are back
    Input::of(tree).action_press("right");
    int64_t ticks = 0;
    for (auto _ : state) {
        tree.tick();
        ++ticks;
    }
    state.counters["ticks_per_s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
}

static void BM_Usine1Ticks(benchmark::State& state) { run_level(state, "World/Usine-1", false); }
static void BM_Usine1TicksDrawn(benchmark::State& state) { run_level(state, "World/Usine-1", true); }
// The machines' test level: every switch, gear, belt, door, lift, swing and laser at once, and the
// test shooter firing; the same budget as world 1.
static void BM_MechanismsTicks(benchmark::State& state) { run_level(state, "World/Test/Mechanisms", false); }
BENCHMARK(BM_Usine1Ticks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Usine1TicksDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MechanismsTicks)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
