// The chip line, headless: eight carton hatches over eight openers, four component hatches over
// four welders, and 200 cartons and components piled as rigid bodies with their areas, stepped
// beside the same floor with nothing on it (target: at least 4,000 ticks a second with the line).
// Reports the time per product tick.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_bench.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"

using namespace mir;

namespace {

constexpr int kProducts = 200;

std::string inst(const std::string& scene, const std::string& name, double x, double y) {
    return R"({"instance": ")" + scene + R"(", "name": ")" + name + R"(", "properties": {"position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + "]}}";
}

std::string level(bool line) {
    std::string kids = R"({"type": "StaticBody2D", "name": "Sol", "properties": {"position": [600, 20]},
      "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
      "extents": [900, 20]}}}]})";
    auto add = [&](const std::string& n) { kids += ",\n" + n; };
    if (line) {
        for (int i = 0; i < 8; ++i) {
            add(inst("Objects/Cracheurs/Trappe_Carton", "TC" + std::to_string(i), i * 100 - 16, -140));
            add(inst("Mob/Zeruzudod/Zeruzudod_Ouvrier", "O" + std::to_string(i), i * 100, -12));
        }
        for (int i = 0; i < 4; ++i) {
            add(inst("Objects/Cracheurs/Trappe_Composant", "TK" + std::to_string(i), 900 + i * 100 - 16, -140));
            add(inst("Mob/Zeruzudod/Zeruzudod_Soudeur", "S" + std::to_string(i), 900 + i * 100, -12));
        }
        for (int i = 0; i < kProducts; ++i) {
            const char* scene = i % 2 ? game::names::kClosedCarton : game::names::kComponents[(i / 2) % 2];
            add(inst(scene, "P" + std::to_string(i), -250 + (i % 20) * 12, -20 - (i / 20) * 14));
        }
    }
    return R"({"root": {"type": "Node2D", "name": "BancChaine", "children": [)" + kids + "]}}";
}

void run(benchmark::State& state, bool line) {
    bench::LevelBench bench(state, std::string("Bench/ChipLine") + (line ? "Full" : "Floor"), level(line), 13,
                            60);  // the pile settles, the hatches spit
    if (!bench.ok()) return;
    const int64_t ticks = bench.run(state);
    if (line) bench::per_creature_tick(state, "s_per_product_tick", ticks, kProducts);
}

void BM_ChipLine_TwelveWorkersAnd200Products(benchmark::State& state) { run(state, true); }
void BM_ChipLine_FloorOnly(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_ChipLine_TwelveWorkersAnd200Products)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChipLine_FloorOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
