// A level full of robot pets, headless: 100 pets (friendly, patrol and faulty walkers, the
// edge-turning and gentle pets, Bloblo) on a tiled floor, stepped beside the same floor with no
// pets. Reports the time per pet tick.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_bench.h"
#include "engine/scene/scene_tree.h"
#include "game/common/names.h"

using namespace mir;

namespace {

constexpr int kPets = 100;
constexpr double kTile = 32;

// Builds the scene as JSON text: the floor tiles first, then the pets, all as children of one root
// node.
std::string level(int pets) {
    std::string kids;
    // The comma goes before each entry except the first, because JSON allows none after the last
    // one.
    auto add = [&](const std::string& n) { kids += (kids.empty() ? "" : ",\n") + n; };
    // The floor's length follows the pet count: 100 pets give 6400 / 32 = 200 tiles, centred from
    // x -200 to 6168, which reaches past the last pet at 5940.
    const int tiles = int((pets * 60 + 400) / kTile);
    for (int i = 0; i < tiles; ++i)
        add(R"({"type": "StaticBody2D", "name": "Tuile)" + std::to_string(i) + R"(", "properties": {"position": [)" +
            std::to_string(-200 + i * kTile) + R"(, 16]}, "children": [{"type": "CollisionShape2D", "name": "S",
            "properties": {"shape": {"type": "rectangle", "extents": [16, 16]}}}]})");
    // Kinds are dealt out in turn by i % 6, so 100 pets make 17 of each of the first four and 16
    // of the last two. The divisor must match the length of this list.
    const char* kinds[] = {"Mob/Lapiwifi_Gentil_V2", "Mob/Lapiwifi_Patrouille_V2", game::names::kFaultyPet,
                           "Mob/Lapiwifi", "Mob/Lapiwifi_gentil", "Mob/Bloblo"};
    // Pets stand 60 px apart with their origins 8 px above the floor, whose top is at y 0 (centre
    // 16, half height 16).
    for (int i = 0; i < pets; ++i)
        add(R"({"instance": ")" + std::string(kinds[i % 6]) + R"(", "name": "Pet)" + std::to_string(i) +
            R"(", "properties": {"position": [)" + std::to_string(i * 60) + R"(, -8]}})");
    return R"({"root": {"type": "Node2D", "name": "BancPets", "children": [)" + kids + "]}}";
}

void run(benchmark::State& state, int pets) {
    bench::LevelBench bench(state, "Bench/Pets" + std::to_string(pets), level(pets), 13, 60);
    if (!bench.ok()) return;
    const int64_t ticks = bench.run(state);
    // Skipped for the floor-only run, which has no pets to share the time between.
    if (pets > 0) bench::per_creature_tick(state, "s_per_pet_tick", ticks, pets);
    // Counted from the group after the run, so it shows how many nodes are in it at the end, not
    // how many were asked for.
    state.counters["pets"] = double(bench.tree.get_nodes_in_group("ennemis").size());
}

void BM_PetsLevel_100Pets(benchmark::State& state) { run(state, kPets); }
void BM_PetsLevel_FloorOnly(benchmark::State& state) { run(state, 0); }
BENCHMARK(BM_PetsLevel_100Pets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PetsLevel_FloorOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
