// Spring water and the ground animals, headless: a row of pools of 256 springs each rippling
// (springs, 12 coupling passes, a new smoothed border and fill every frame), and a floor with 60
// animals (mice, frogs, profile spiders) walking and hopping, each beside the floor alone.
// Reports the time per spring tick and per animal tick.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_bench.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/Eau/Scenes/Water_Body.h"
#include "game/common/names.h"

using namespace mir;

namespace {

constexpr int kPools = 4, kSprings = 256, kAnimals = 60;

std::string floor_and(const std::string& kids) {
    std::string all = R"({"type": "StaticBody2D", "name": "Sol", "properties": {"position": [0, 10]}, "children": [
        {"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
        "extents": [20000, 10]}}}]})";
    if (!kids.empty()) all += ",\n" + kids;
    return R"({"root": {"type": "Node2D", "name": "BancNature", "children": [)" + all + "]}}";
}

std::string pools(int n) {
    std::string kids;
    for (int i = 0; i < n; ++i)
        kids += std::string(i ? ",\n" : "") + R"({"instance": ")" + game::names::kWaterPool + R"(", "name": "Bassin)" +
                std::to_string(i) + R"(", "properties": {"position": [)" + std::to_string(i * 9000) +
                R"(, -300], "spring_number": )" + std::to_string(kSprings) + "}}";
    return kids;
}

std::string animals(int n) {
    const char* kinds[] = {game::names::kMouse, game::names::kFrog, game::names::kProfileSpider};
    std::string kids;
    for (int i = 0; i < n; ++i)
        kids += std::string(i ? ",\n" : "") + R"({"instance": ")" + kinds[i % 3] + R"(", "name": "Bete)" +
                std::to_string(i) + R"(", "properties": {"position": [)" + std::to_string(i * 80) + ", -5]}}";
    return kids;
}

void BM_Water_4PoolsOf256Springs(benchmark::State& state) {
    bench::LevelBench bench(state, "Bench/Eau", floor_and(pools(kPools)), 7, 10);
    if (!bench.ok()) return;
    // Set the surfaces moving: every eighth spring struck.
    for (int i = 0; i < kPools; ++i)
        if (auto* p = bench.tree.current_scene()->get_node_as<game::Water_Body>("Bassin" + std::to_string(i)))
            for (int s = 0; s < kSprings; s += 8) p->splash(s, 4.0);
    const int64_t ticks = bench.run(state);
    bench::per_creature_tick(state, "s_per_spring_tick", ticks, kPools * kSprings);
}

void BM_Animals_60OnAFloor(benchmark::State& state) {
    bench::LevelBench bench(state, "Bench/Betes", floor_and(animals(kAnimals)), 7, 60);
    if (!bench.ok()) return;
    const int64_t ticks = bench.run(state);
    bench::per_creature_tick(state, "s_per_animal_tick", ticks, kAnimals);
}

void BM_Nature_FloorOnly(benchmark::State& state) {
    bench::LevelBench bench(state, "Bench/SolNature", floor_and(""), 7, 10);
    if (!bench.ok()) return;
    bench.run(state);
}

BENCHMARK(BM_Water_4PoolsOf256Springs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Animals_60OnAFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nature_FloorOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
