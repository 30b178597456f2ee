// Rendering benchmarks: 2,000 sprites over a 100 x 60 tile map, one frame drawn by the software
// renderer and by SDL_Renderer when a window can open (under Xvfb); target under 4 ms a frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/render/camera_2d.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_window.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

namespace {

void populate(SceneTree& tree) {
    Node* root = tree.root()->make_child<Node2D>();
    auto* map = root->make_child<TileMap>();
    map->tile_set->set_texture("sprites/tiles.png");
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) map->set_cell(x, y, (x * 3 + y) % 4);
    const char* tex[] = {"sprites/hero.png", "sprites/coin.png", "sprites/crate.png"};
    for (int i = 0; i < 2000; ++i) {
        auto* s = root->make_child<Sprite>();
        s->set_texture(tex[i % 3]);
        if (i % 3 == 0) s->set_hframes(2);
        // Spread over the screen the camera shows, with a few flipped.
        s->set_position({double((i * 37) % 640), double((i * 53) % 360)});
        s->flip_h = i % 5 == 0;
    }
    auto* cam = root->make_child<Camera2D>();
    cam->anchor_mode = Camera2D::AnchorFixedTopLeft;
    cam->make_current();
}

void BM_SoftwareFrame_2000Sprites_100x60Tiles(benchmark::State& state) {
    SceneTree tree;
    populate(tree);
    Renderer& r = tree.service<Renderer>();
    for (auto _ : state) {
        r.draw_frame();
        benchmark::DoNotOptimize(r.items_drawn());
    }
    state.counters["items"] = double(r.items_drawn());
}
BENCHMARK(BM_SoftwareFrame_2000Sprites_100x60Tiles)->Unit(benchmark::kMillisecond);

// The SDL runs, under Xvfb: `xvfb-run -a bench_render --benchmark_filter=Sdl`. The label names
// the SDL renderer: the window's default (the first accelerated one; under Xvfb usually OpenGL
// on Mesa's CPU rasteriser) or, for the "sdl_software" runs, SDL's own software renderer
// writing straight into the window's framebuffer.
enum class SdlRun {
    Frame,     // draw the scene and show it (the app's frame)
    Draw,      // draw the scene into the frame texture and wait for it, no showing
    ShowOnly,  // an empty tree, cleared and shown: the cost of presenting alone
};

void sdl_frames(benchmark::State& state, SdlRun run, bool sdl_software) {
    if (sdl_software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SdlWindow win;
    std::string err;
    SdlWindow::Options opt;
    opt.vsync = false;
    bool opened = win.open(opt, &err);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (!opened) {
        state.SkipWithError(("no window: " + err).c_str());
        return;
    }
    SceneTree tree;
    if (run != SdlRun::ShowOnly) populate(tree);
    win.attach(tree);
    Renderer& r = tree.service<Renderer>();
    SDL_Rect one{0, 0, 1, 1};
    uint32_t px = 0;
    for (auto _ : state) {
        r.draw_frame();
        if (run == SdlRun::Draw) {
            // Reading a pixel back waits until the renderer has finished the frame.
            SDL_SetRenderTarget(win.renderer(), win.backend()->target());
            SDL_RenderReadPixels(win.renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
            SDL_SetRenderTarget(win.renderer(), nullptr);
            benchmark::DoNotOptimize(px);
        } else {
            win.present();
        }
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(win.renderer(), &info);
    state.SetLabel(info.name ? info.name : "?");
    const SdlDrawStats& st = win.backend()->canvas().stats();
    state.counters["batches"] = double(st.batches);
    state.counters["triangles"] = double(st.triangles);
    state.counters["tri/s"] =
        benchmark::Counter(double(st.triangles) * double(state.iterations()), benchmark::Counter::kIsRate);
    win.detach(tree);
}

void BM_SdlFrame_2000Sprites_100x60Tiles(benchmark::State& state) { sdl_frames(state, SdlRun::Frame, false); }
BENCHMARK(BM_SdlFrame_2000Sprites_100x60Tiles)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_CAPTURE(sdl_frames, draw_only_2000Sprites_100x60Tiles, SdlRun::Draw, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(sdl_frames, show_empty_frame, SdlRun::ShowOnly, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(sdl_frames, sdl_software_frame_2000Sprites_100x60Tiles, SdlRun::Frame, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(sdl_frames, sdl_software_draw_only_2000Sprites_100x60Tiles, SdlRun::Draw, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(sdl_frames, sdl_software_show_empty_frame, SdlRun::ShowOnly, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One software frame of a 100 x 60 tile map alone (the screen shows about 41 x 24 of its cells);
// argument 1: two of its four tiles animated (half the cells), 0: all still.
void BM_TileMapDraw_100x60(benchmark::State& state) {
    SceneTree tree;
    auto* map = tree.root()->make_child<TileMap>();
    map->tile_set->set_texture("sprites/tiles.png");
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) map->set_cell(x, y, (x * 3 + y) % 4);
    if (state.range(0)) {
        map->tile_set->set_animation_frames(1, {{1, 100}, {2, 100}});
        map->tile_set->set_animation_frames(3, {{3, 50}, {0, 50}, {1, 50}});
        map->set_elapsed_ms(120);
    }
    Renderer& r = tree.service<Renderer>();
    for (auto _ : state) {
        r.draw_frame();
        benchmark::DoNotOptimize(map->last_drawn_cells());
    }
    state.counters["cells"] = double(map->last_drawn_cells());
}
BENCHMARK(BM_TileMapDraw_100x60)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The tile map's own walk over the screen's cells, drawn into a canvas that only counts (the
// rasteriser left out): argument 1 animates two of its four tiles, 0 keeps them all still.
struct CountingCanvas : Canvas {
    size_t rects = 0;
    void draw_triangles(const std::vector<Vertex>& /*v*/, const Texture* /*tex*/) override {}
    void draw_rect_region(const Rect2& /*dst*/, const Texture* tex, const Rect2& /*src*/, Color /*c*/,
                          bool /*flip_h*/, bool /*flip_v*/) override {
        rects += tex != nullptr;
    }
};

void BM_TileMapDrawCells_100x60(benchmark::State& state) {
    TileMap map;
    map.tile_set->set_texture("sprites/tiles.png");
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) map.set_cell(x, y, (x * 3 + y) % 4);
    if (state.range(0)) {
        map.tile_set->set_animation_frames(1, {{1, 100}, {2, 100}});
        map.tile_set->set_animation_frames(3, {{3, 50}, {0, 50}, {1, 50}});
    }
    CountingCanvas c;
    int64_t ms = 0;
    for (auto _ : state) {
        map.set_elapsed_ms(ms += 16);
        map.draw(c);
        benchmark::DoNotOptimize(c.rects);
    }
    state.counters["cells"] = double(map.last_drawn_cells());
}
BENCHMARK(BM_TileMapDrawCells_100x60)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole-grid read the Life grids do every tick: 14,000 cells.
void BM_TileMapWholeGridRead_14000(benchmark::State& state) {
    TileMap map;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 140; ++x) map.set_cell(x, y, (x + y) % 2);
    std::vector<int> out(14000);
    for (auto _ : state) {
        map.get_cells_rect({0, 0, 140, 100}, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_TileMapWholeGridRead_14000);

void BM_TileMapCellReads_14000(benchmark::State& state) {
    TileMap map;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 140; ++x) map.set_cell(x, y, (x + y) % 2);
    for (auto _ : state) {
        int sum = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 140; ++x) sum += map.get_cell(x, y);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TileMapCellReads_14000);

}  // namespace
