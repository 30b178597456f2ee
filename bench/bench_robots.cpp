// A level full of robots, headless: 100 robots (robot men, robot women and masked men breathing)
// each with its chip, on a tiled floor, stepped beside the same floor with no robots (target: at
// least 8,000 ticks a second with the robots). Reports the time per robot tick.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_bench.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"

using namespace mir;

namespace {

constexpr int kRobots = 100;
constexpr double kTile = 32;

std::string level(int robots) {
    std::string kids;
    auto add = [&](const std::string& n) { kids += (kids.empty() ? "" : ",\n") + n; };
    // The floor: one static body per 32 px tile, from x -200 to the last robot's patch.
    const int tiles = int((robots * 60 + 400) / kTile);
    for (int i = 0; i < tiles; ++i)
        add(R"({"type": "StaticBody2D", "name": "Tuile)" + std::to_string(i) + R"(", "properties": {"position": [)" +
            std::to_string(-200 + i * kTile) + R"(, 16]}, "children": [{"type": "CollisionShape2D", "name": "S",
            "properties": {"shape": {"type": "rectangle", "extents": [16, 16]}}}]})");
    const char* kinds[] = {game::names::kRobotMan, game::names::kRobotWoman, game::names::kMaskedRobotMan};
    for (int i = 0; i < robots; ++i) {
        const std::string x = std::to_string(i * 60);
        add(R"({"instance": ")" + std::string(kinds[i % 3]) + R"(", "name": "Robot)" + std::to_string(i) +
            R"(", "properties": {"position": [)" + x + R"(, -12]}})");
        add(R"({"instance": ")" + std::string(game::names::kChip) + R"(", "name": "Puce)" + std::to_string(i) +
            R"(", "properties": {"position": [)" + x + R"(, -40]}})");
    }
    return R"({"root": {"type": "Node2D", "name": "BancRobots", "children": [)" + kids + "]}}";
}

void run(benchmark::State& state, int robots) {
    bench::LevelBench bench(state, "Bench/Robots" + std::to_string(robots), level(robots), 11,
                            60);  // settled on the floor, walking and hopping
    if (!bench.ok()) return;
    const int64_t ticks = bench.run(state);
    if (robots > 0) bench::per_creature_tick(state, "s_per_robot_tick", ticks, robots);
    state.counters["robots"] = double(bench.tree.get_nodes_in_group("ennemis").size());
    state.counters["chips"] = double(bench.tree.get_nodes_in_group("puce").size());
}

void BM_RobotsLevel_100RobotsAndChips(benchmark::State& state) { run(state, kRobots); }
void BM_RobotsLevel_FloorOnly(benchmark::State& state) { run(state, 0); }
BENCHMARK(BM_RobotsLevel_100RobotsAndChips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RobotsLevel_FloorOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
