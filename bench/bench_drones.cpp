// A level full of control drones and walking computers, headless: 40 drones (the dialog drone,
// both followers and the random flyer, ten of each) and 20 walking computers spread along a
// 3200 px floor, the nearest ones locked on the hero and firing salvos of CDs at him, stepped beside the same floor
// with the hero alone (target: at least 8,000 ticks a second). Reports the time per creature tick and the live CDs,
// which stay bounded (each frees itself on arrival or on the hero).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/level_bench.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/CD_rom.h"

using namespace mir;

namespace {

constexpr int kDrones = 40, kWalkers = 20;

std::string level(bool creatures) {
    std::string kids = R"({"type": "StaticBody2D", "name": "Sol", "properties": {"position": [0, 60]}, "children": [
        {"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
         "extents": [1600, 60]}}}]},
        {"instance": "Player/Player", "name": "Player", "properties": {"position": [0, -12]}})";
    auto add = [&](const std::string& scene, int i, double x, double y) {
        kids += R"(, {"instance": ")" + scene + R"(", "name": "C)" + std::to_string(i) +
                R"(", "properties": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) + "]}}";
    };
    if (creatures) {
        const char* drones[] = {"Mob/Drone_Dial", "Mob/Drone_ctrl3_v2", "Mob/Drone_ctrl3_v3speed", "Mob/Drone_ctrl3"};
        // Spread along the floor as a level places them: the nearest ones take the hero.
        for (int i = 0; i < kDrones; ++i) add(drones[i % 4], i, -1560 + i * 78, -90 - (i % 3) * 20);
        for (int i = 0; i < kWalkers; ++i)
            add(i % 2 ? "Mob/OrdoBug_" : "Mob/Ordobug", kDrones + i, -1520 + i * 160, -10);
    }
    return R"({"root": {"type": "Node2D", "name": "BancDrones", "children": [)" + kids + "]}}";
}

int live_cds(SceneTree& tree) {
    int n = 0;
    for (Node* c : tree.root()->get_children()) n += dynamic_cast<game::CD_rom*>(c) && !c->is_queued_for_deletion();
    return n;
}

void run(benchmark::State& state, bool creatures) {
    bench::LevelBench bench(state, std::string("Bench/Drones") + (creatures ? "1" : "0"), level(creatures), 23,
                            60);  // locked on the hero, the first salvos under way
    if (!bench.ok()) return;
    SceneTree& tree = bench.tree;
    int most = 0;
    const int64_t ticks = bench.run(state, [&](int64_t) {
        if (tree.is_paused()) tree.set_pause(false);  // a dialog drone's questions stop nothing here
        most = std::max(most, live_cds(tree));
    });
    if (creatures) bench::per_creature_tick(state, "s_per_creature_tick", ticks, kDrones + kWalkers);
    state.counters["cds_live_max"] = most;
    state.counters["creatures"] = double(tree.get_nodes_in_group("ennemis").size());
}

void BM_DronesLevel_40DronesAnd20Walkers(benchmark::State& state) { run(state, true); }
void BM_DronesLevel_HeroOnly(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_DronesLevel_40DronesAnd20Walkers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DronesLevel_HeroOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
