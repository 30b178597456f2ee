// The machines' test level (World/Test/Mechanisms: every switch, gear, belt, door, lift, swing and
// laser of the game at once, and the test shooter firing) stepped headless beside factory world 1
// in the same run: ticks only, the hero walking right. Target: the same budget as world 1 (at
// least 2,000 ticks a second, a tenth of a 60 Hz frame).
#include <benchmark/benchmark.h>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

static void run_level(benchmark::State& state, const char* scene) {
    LogCapture quiet;
    seed_shared_rng(7);
    SceneTree tree;
    tree.service<Renderer>().drawing_enabled = false;
    AppOptions opt;
    opt.headless = true;
    opt.scene = scene;
    if (!start_tree(tree, opt)) {
        state.SkipWithError("the level does not load");
        return;
    }
    tree.step(60);
    Input::of(tree).action_press("right");
    int64_t ticks = 0;
    for (auto _ : state) {
        tree.tick();
        ++ticks;
    }
    state.counters["ticks_per_s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
}

static void BM_Usine1Ticks(benchmark::State& state) { run_level(state, "World/Usine-1"); }
static void BM_MechanismsTicks(benchmark::State& state) { run_level(state, "World/Test/Mechanisms"); }
BENCHMARK(BM_Usine1Ticks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MechanismsTicks)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
