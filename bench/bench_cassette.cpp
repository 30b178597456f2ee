// The thrown cassette in the cassette test level, headless: ticks with a double throw out (both
// cassettes playing the green recording and reading the analyzer every physics frame) beside
// the same level with none out (target: at least 12,000 ticks a second with the throw, so the
// throw never slows a level); and the spectrum flower of one frame built, then drawn by the
// software renderer and by SDL_Renderer (SDL's software renderer on a surface, which needs no
// window).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>

#include "engine/app/app.h"
#include "engine/audio/audio_files.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/os/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/software_canvas.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Objects/RadioCassette/cassette_flower.h"
#include "game/Player/Player.h"
#include "game/game.h"

using namespace mir;

namespace {

std::shared_ptr<AudioSample> tone(double hz, double seconds) {
    const int frames = int(seconds * kAudioMixRate);
    std::vector<int16_t> s(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i)
        s[size_t(2 * i)] = s[size_t(2 * i + 1)] = int16_t(std::sin(2 * M_PI * hz * i / kAudioMixRate) * 0.5 * 32767);
    return AudioSample::from_frames(std::move(s));
}

void run_level(benchmark::State& state, bool thrown) {
    LogCapture quiet;
    seed_shared_rng(7);
    const auto dir = std::filesystem::temp_directory_path() / "mirdolan_bench_cassette";
    std::filesystem::remove_all(dir);
    SceneTree tree;
    tree.service<Renderer>().drawing_enabled = false;
    AppOptions opt;
    opt.headless = true;
    opt.scene = "World/Test/Cassette";
    opt.user_dir = dir.string();
    if (!start_tree(tree, opt, game::hooks())) {
        state.SkipWithError("World/Test/Cassette does not load");
        return;
    }
    write_cassette_wav(OS::get().user_path("cassette0.wav"), *tone(650, 2.0));
    tree.step(5);
    auto* hero = tree.current_scene()->get_node_as<game::Player>("Player");
    // Between the booths, away from every receiver: the cassettes stay out.
    hero->set_global_position({-400, -12});
    game::Global::of(&tree)->selected_item = "Cassette";
    tree.step(30);
    if (thrown) {
        hero->double_k7 = 3;
        Input::of(tree).action_press("action");
        tree.step(1);
        Input::of(tree).action_release("action");
        tree.step(30);
        if (tree.get_nodes_in_group("k7").size() != 2) {
            state.SkipWithError("the double throw is not out");
            return;
        }
    }
    int64_t ticks = 0;
    for (auto _ : state) {
        tree.tick();
        ++ticks;
    }
    state.counters["ticks_per_s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    state.counters["cassettes_out"] = double(tree.get_nodes_in_group("k7").size());
    std::filesystem::remove_all(dir);
}

void BM_CassetteLevelTicks_DoubleThrowOut(benchmark::State& state) { run_level(state, true); }
void BM_CassetteLevelTicks_NoThrow(benchmark::State& state) { run_level(state, false); }
BENCHMARK(BM_CassetteLevelTicks_DoubleThrowOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CassetteLevelTicks_NoThrow)->Unit(benchmark::kMicrosecond);

// Every drawing frequency loud enough for its shape: the most a frame can draw.
std::vector<game::flower::Shape> full_flower() {
    game::flower::Settings s;
    std::array<double, game::flower::kPoints> prev{};
    std::array<int, game::flower::kPoints> assign{};
    for (int i = 0; i < game::flower::kPoints; ++i) assign[size_t(i)] = i % 7;
    return game::flower::build([](double lo, double) { return 0.4 + 0.3 * std::sin(lo / 900.0); }, s, assign, prev);
}

void BM_FlowerBuild(benchmark::State& state) {
    game::flower::Settings s;
    std::array<double, game::flower::kPoints> prev{};
    std::array<int, game::flower::kPoints> assign{};
    for (auto _ : state) {
        auto shapes =
            game::flower::build([](double lo, double) { return 0.4 + 0.3 * std::sin(lo / 900.0); }, s, assign, prev);
        benchmark::DoNotOptimize(shapes.data());
    }
}
BENCHMARK(BM_FlowerBuild)->Unit(benchmark::kMicrosecond);

void BM_FlowerDraw_Software(benchmark::State& state) {
    const auto shapes = full_flower();
    Image img(640, 360, 0xff000000u);
    SoftwareCanvas c(&img);
    c.transform = Transform2D::make({320, 180}, 0, {1, 1});
    for (auto _ : state) {
        game::flower::draw(c, shapes);
        benchmark::DoNotOptimize(img.pixels.data());
    }
}
BENCHMARK(BM_FlowerDraw_Software)->Unit(benchmark::kMicrosecond);

void BM_FlowerDraw_SdlRenderer(benchmark::State& state) {
    const auto shapes = full_flower();
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surf ? SDL_CreateSoftwareRenderer(surf) : nullptr;
    if (!r) {
        state.SkipWithError("no SDL software renderer");
        if (surf) SDL_FreeSurface(surf);
        return;
    }
    {
        SdlCanvas c(r);
        c.transform = Transform2D::make({320, 180}, 0, {1, 1});
        uint64_t triangles = 0;
        for (auto _ : state) {
            game::flower::draw(c, shapes);
            c.flush();
            triangles = c.stats().triangles;
            c.next_frame();
        }
        state.counters["triangles"] = double(triangles);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}
BENCHMARK(BM_FlowerDraw_SdlRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
