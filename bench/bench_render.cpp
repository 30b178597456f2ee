// Rendering benchmarks: 2,000 sprites over a 100 x 60 tile map, one frame drawn by the software
// renderer (target: under 4 ms) and by SDL_Renderer when a window can open (under Xvfb).
#include <benchmark/benchmark.h>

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

void BM_SdlFrame_2000Sprites_100x60Tiles(benchmark::State& state) {
    SdlWindow win;
    std::string err;
    SdlWindow::Options opt;
    opt.vsync = false;
    if (!win.open(opt, &err)) {
        state.SkipWithError(("no window: " + err).c_str());
        return;
    }
    SceneTree tree;
    populate(tree);
    win.attach(tree);
    Renderer& r = tree.service<Renderer>();
    for (auto _ : state) {
        r.draw_frame();
        win.present();
    }
    win.detach(tree);
}
BENCHMARK(BM_SdlFrame_2000Sprites_100x60Tiles)->Unit(benchmark::kMillisecond);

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
