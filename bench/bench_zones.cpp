// The getting-around test level (World/Test/Vehicules) with 200 stand-in machines managed by its
// first activation zone: ticks with the hero outside every zone (the machines suspended) and
// inside that zone (all of them running). Target: at least 10,000 ticks a second, and outside at
// least twice as fast as inside.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/app/app.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/game.h"

namespace mir::bench {
namespace {

constexpr int kMachines = 200;
constexpr const char* kGroup = "etage_test";  // the group of the level's first activation zone

std::string level_text() {
    std::string s = R"({"root": {"type": "Node2D", "name": "Banc", "children": [
        {"instance": "World/Test/Vehicules", "name": "Niveau"})";
    for (int i = 0; i < kMachines; ++i)
        s += R"(, {"instance": "World/Test/Machine", "name": "Machine)" + std::to_string(i) + R"(", "groups": [")" +
             kGroup + R"("], "properties": {"position": [)" + std::to_string(4400 + (i % 40) * 15) + ", 0]}}";
    return s + "]}}";
}

struct Level {
    SceneTree tree;
    Node2D* hero = nullptr;

    explicit Level(bool hero_inside) {
        AppOptions opt;
        opt.headless = true;
        opt.user_dir = (std::filesystem::temp_directory_path() / "mirdolan-bench-zones").string();
        opt.seed = 5;
        tree.service<Renderer>().drawing_enabled = false;
        start_tree(tree, opt, game::hooks());
        SceneLibrary::get().add_virtual("Bench/ZonesLevel", level_text());
        tree.change_scene("Bench/ZonesLevel");
        tree.step(2);
        hero = tree.current_scene()->get_node_as<Node2D>("Niveau/Player");
        if (hero_inside) hero->set_global_position({4700, -12});
        // Let a whole pass (one machine every 0.1 s) run through.
        tree.step(kMachines * 6 + 120);
    }
};

void run(benchmark::State& state, bool inside) {
    Level level(inside);
    for (auto _ : state) {
        if (inside) level.hero->set_global_position({4700, -12});  // keep him in the zone
        else level.hero->set_global_position({100, -12});
        level.tree.tick();
    }
    state.SetItemsProcessed(state.iterations());  // ticks
    state.counters["machines"] = kMachines;
}

void BM_ZonesHeroOutside(benchmark::State& state) { run(state, false); }
void BM_ZonesHeroInside(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_ZonesHeroOutside)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZonesHeroInside)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mir::bench
