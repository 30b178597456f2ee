// The colour test level stepped headless (target: at least 10,000 ticks a second): its grid
// built, the wheels and zones in place, a live cassette thrown and playing the red take, so its
// circle reaches the colour objects every physics frame, and beside it a multi-mode cassette in
// RANDOMULTI_POLYGNON and a first-version cassette out among the colour objects; beside it the
// same level with every frame drawn, and the three spectrum displays alone, drawn and not, whose
// difference is their drawing cost a frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/app/app.h"
#include "engine/audio/audio_files.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Objects/RadioCassette/Cassette_Multi_Mode.h"
#include "game/common/colour_waves.h"
#include "game/common/names.h"
#include "game/game.h"

using namespace mir;

namespace {

void press(SceneTree& tree, const char* action, int hold = 4) {
    Input::of(tree).action_press(action);
    tree.step(hold);
    Input::of(tree).action_release(action);
    tree.step(2);
}

void run_level(benchmark::State& state, bool draw, bool forms = true) {
    LogCapture quiet;
    seed_shared_rng(7);
    SceneTree tree;
    tree.service<Renderer>().drawing_enabled = draw;
    AppOptions opt;
    opt.headless = true;
    opt.scene = "World/Test/Couleurs";
    if (!start_tree(tree, opt, game::hooks())) {
        state.SkipWithError("the level does not load");
        return;
    }
    tree.step(30);
    // A take of the red booth, then the cassette thrown toward the colour objects.
    press(tree, "select");
    press(tree, "ui_accept");
    tree.step(40);
    press(tree, "rec");
    tree.step(60);
    press(tree, "select");
    press(tree, "left_item");
    Input::of(tree).action_press("right");
    tree.step(250);
    Input::of(tree).action_release("right");
    press(tree, "action");
    tree.step(60);
    // The other forms out among the colour objects, playing the same take.
    Node* level = tree.current_scene();
    auto* thrown = dynamic_cast<Node2D*>(tree.get_first_node_in_group("k7"));
    const Vector2 at = thrown ? thrown->get_global_position() : Vector2{200, -40};
    int i = 0;
    for (const char* form : {game::names::kMultiModeCassette, game::names::kFirstVersionCassette}) {
        if (!forms) break;
        std::unique_ptr<Node> k = SceneLibrary::get().instance(form);
        if (!k) {
            state.SkipWithError("a cassette form does not load");
            return;
        }
        if (std::string(form) == game::names::kMultiModeCassette)
            k->set("current_draw_mode", int64_t(game::Cassette_Multi_Mode::RANDOMULTI_POLYGNON));
        k->set("gravity_scale", 0.0);
        auto* k2 = dynamic_cast<Node2D*>(level->add_child(std::move(k)));
        k2->set_global_position(at + Vector2{double(40 + 40 * i++), -10});
    }
    tree.step(10);
    int64_t ticks = 0;
    for (auto _ : state) {
        tree.tick();
        ++ticks;
    }
    state.counters["ticks_per_s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    state.counters["cassettes"] = double(tree.get_nodes_in_group("k7").size());
}

// The three displays alone on a 1000 Hz tone.
void run_displays(benchmark::State& state, bool draw) {
    LogCapture quiet;
    SceneTree tree;
    tree.service<Renderer>().drawing_enabled = draw;
    AppOptions opt;
    opt.headless = true;
    opt.scene = "Objects/RadioCassette/analyseur/analyseur/show_spectrum";
    if (!start_tree(tree, opt, game::hooks())) {
        state.SkipWithError("the displays do not load");
        return;
    }
    mir::game::waves::set_analyzer_slot(tree, true);
    for (const char* s :
         {"Objects/RadioCassette/analyseur/Analyzer", "Objects/RadioCassette/analyseur/analyseur/Analyzer"})
        tree.root()->add_child(SceneLibrary::get().instance(s));
    std::vector<int16_t> pcm(44100 * 2);
    for (size_t i = 0; i < 44100; ++i)
        pcm[2 * i] = pcm[2 * i + 1] = int16_t(std::lrint(std::sin(2 * M_PI * 1000.0 * double(i) / 44100.0) * 16000));
    auto* tone = tree.root()->make_child<AudioStreamPlayer>();
    tone->set_stream(AudioSample::from_frames(pcm));
    tone->play();
    tree.step(10);
    for (auto _ : state) tree.tick();
}

void BM_ColoursTicks(benchmark::State& s) { run_level(s, false); }
void BM_ColoursTicksDrawn(benchmark::State& s) { run_level(s, true); }
void BM_ColoursTicksLiveCassetteOnly(benchmark::State& s) { run_level(s, false, false); }
void BM_DisplaysTicks(benchmark::State& s) { run_displays(s, false); }
void BM_DisplaysTicksDrawn(benchmark::State& s) { run_displays(s, true); }

}  // namespace

BENCHMARK(BM_ColoursTicks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColoursTicksDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColoursTicksLiveCassetteOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplaysTicks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplaysTicksDrawn)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
