// A level full of enemies, headless: 50 viruses 60 px apart on a tiled floor and 20 war drones locked on a
// hero standing among them and firing their bursts, stepped beside the same floor and hero alone
// (target: at least 8,000 ticks a second with the enemies). Reports the live drone bullets,
// which stay bounded: each stops at the floor or the hero, or goes a few seconds off screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/level_bench.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/Drone_Guerre.h"
#include "game/common/names.h"

using namespace mir;

namespace {

constexpr int kViruses = 50;
constexpr int kDrones = 20;
constexpr double kTile = 32;

std::string level(int viruses, int drones) {
    std::string kids;
    auto add = [&](const std::string& n) { kids += (kids.empty() ? "" : ",\n") + n; };
    for (int i = 0; i < 100; ++i)
        add(R"({"type": "StaticBody2D", "name": "Tuile)" + std::to_string(i) + R"(", "groups": ["sol"],
            "properties": {"position": [)" +
            std::to_string(-1600 + i * kTile) + R"(, 16]}, "children": [
            {"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
            "extents": [16, 16]}}}]})");
    add(R"({"type": "KinematicBody2D", "name": "Heros", "groups": ["player"], "properties": {"position": [0, -12],
        "collision_layer": 2, "collision_mask": 1}, "children": [{"type": "CollisionShape2D", "name": "S",
        "properties": {"shape": {"type": "rectangle", "extents": [6, 11]}}}]})");
    auto at = [&](const char* scene, const std::string& name, double x, double y) {
        add(R"({"instance": ")" + std::string(scene) + R"(", "name": ")" + name + R"(", "properties": {"position": [)" +
            std::to_string(x) + ", " + std::to_string(y) + "]}}");
    };
    for (int i = 0; i < viruses; ++i) at(game::names::kVirus, "Covid" + std::to_string(i), -1500 + i * 60, -8);
    for (int i = 0; i < drones; ++i) at(game::names::kWarDrone, "Drone" + std::to_string(i), -95 + i * 10, -110);
    return R"({"root": {"type": "Node2D", "name": "BancEnnemis", "children": [)" + kids + "]}}";
}

void run(benchmark::State& state, int viruses, int drones) {
    bench::LevelBench bench(state, "Bench/Enemies" + std::to_string(viruses) + "_" + std::to_string(drones),
                            level(viruses, drones), 23, 180);  // locked on, the first bursts under way
    if (!bench.ok()) return;
    SceneTree& tree = bench.tree;
    const int64_t shots = game::DroneBase::shots_fired();
    size_t most_bullets = 0;
    bench.run(state, [&](int64_t ticks) {
        if (ticks % 60 != 0) return;
        size_t n = 0;
        for (Node* c : tree.root()->get_children()) n += c->scene_file_path() == game::names::kDroneBullet;
        most_bullets = std::max(most_bullets, n);
    });
    state.counters["shots"] = double(game::DroneBase::shots_fired() - shots);
    state.counters["most_live_bullets"] = double(most_bullets);
    state.counters["enemies"] = double(tree.get_nodes_in_group("ennemis").size());
}

void BM_EnemiesLevel_50VirusesAnd20Drones(benchmark::State& state) { run(state, kViruses, kDrones); }
void BM_EnemiesLevel_50VirusesOnly(benchmark::State& state) { run(state, kViruses, 0); }
void BM_EnemiesLevel_20DronesOnly(benchmark::State& state) { run(state, 0, kDrones); }
BENCHMARK(BM_EnemiesLevel_50VirusesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemiesLevel_20DronesOnly)->Unit(benchmark::kMicrosecond);
void BM_EnemiesLevel_FloorAndHeroOnly(benchmark::State& state) { run(state, 0, 0); }
BENCHMARK(BM_EnemiesLevel_50VirusesAnd20Drones)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemiesLevel_FloorAndHeroOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
