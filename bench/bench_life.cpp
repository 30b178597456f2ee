// Life generations on the grids' tile maps: a screen of 8 px tiles (80 x 45) and the barrel
// organ's 50 x 35 with a sequence step and a note-light end. Target: under 0.1 ms a generation on
// the larger grid.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/os/random.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/Conway_Game_Of_Life/Game_OL_Orgue_Barbarie.h"

using namespace mir;

namespace {

// A half-filled random grid in a bare tree (set up, playing).
template <class Grid>
Grid* make_grid(SceneTree& tree, int w, int h) {
    auto g = std::make_unique<Grid>();
    g->width = w;
    g->height = h;
    seed_shared_rng(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g->set_cell(x, y, shared_rng().randi() % 2 ? 1 : 0);
    Grid* raw = g.get();
    tree.root()->add_child(std::move(g));
    raw->playing = true;
    return raw;
}

}  // namespace

static void BM_LifeGenerationScreen80x45(benchmark::State& state) {
    LogCapture quiet;
    SceneTree tree;
    auto* g = make_grid<game::LifeGrid>(tree, 80, 45);
    for (auto _ : state) g->update_field();
    state.SetItemsProcessed(state.iterations() * 80 * 45);
}
BENCHMARK(BM_LifeGenerationScreen80x45);


// The organ's grid: a generation (id 2 counts as live), a sequence step over its 35 heads and
// the note-light end, one after the other as they come while it plays.
static void BM_OrganGenerationStepAndLightEnd50x35(benchmark::State& state) {
    LogCapture quiet;
    SceneTree tree;
    auto* o = make_grid<game::Game_OL_Orgue_Barbarie>(tree, 50, 35);
    o->cest_parti();
    o->sequence_playing = true;
    for (auto _ : state) {
        o->update_field();
        o->sequence_step();
        o->note_light_end();
    }
    state.SetItemsProcessed(state.iterations() * 50 * 35);
}
BENCHMARK(BM_OrganGenerationStepAndLightEnd50x35);
