// The test level with the hero and 50 death flies around him, stepped headless.
// Target: at least 2,000 ticks a second.
#include <benchmark/benchmark.h>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/random.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/game.h"

using namespace mir;

// Starts World/World with the game's hooks, rings the hero with flies, then times single ticks
// while the held direction flips every 240 ticks. Loading, the first two steps and the spawning
// come before the timed loop, so they stay out of the result.
static void BM_TestLevelHeroAndFlies(benchmark::State& state) {
    LogCapture quiet;
    seed_shared_rng(7);
    SceneTree tree;
    AppOptions opt;
    opt.headless = true;
    opt.scene = "World/World";
    if (!start_tree(tree, opt, game::hooks())) {
        state.SkipWithError("World/World does not load");
        return;
    }
    tree.step(2);
    auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
    if (!hero) {
        state.SkipWithError("no hero");
        return;
    }
    for (int i = 0; i < 50; ++i) {
        auto fly = SceneLibrary::get().instance("World/decors/animaux/Mouche_suiveuse");
        // A widening spiral: fly 0 sits 60 px from the hero and fly 49 at 305 px, each turned 0.7
        // radians from the last.
        if (auto* f = dynamic_cast<Node2D*>(fly.get()))
            f->set_position(hero->get_global_position() + Vector2::from_angle(i * 0.7) * (60 + 5 * i));
        tree.root()->add_child(std::move(fly));
    }
    Input::of(tree).action_press("right");
    int64_t ticks = 0;
    for (auto _ : state) {
        tree.tick();
        ++ticks;
        // Walk back and forth over the first part of the level.
        if (ticks % 240 == 0) {
            // At tick 240 the remainder is 240, so right gives way to left; at 480 it is 0 and
            // right returns. Releasing first keeps one direction held.
            Input::of(tree).action_release(ticks % 480 ? "right" : "left");
            Input::of(tree).action_press(ticks % 480 ? "left" : "right");
        }
    }
    state.counters["ticks_per_s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TestLevelHeroAndFlies)->Unit(benchmark::kMicrosecond);
