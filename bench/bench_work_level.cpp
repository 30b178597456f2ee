// The work level, headless: World/Usine_Travail_1 as shipped with five more carriers (12 in all)
// and 20 live chips wandering, the hero on the carton hatch so the line runs, stepped with drawing
// off and on (target: at least 2,000 ticks a second).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/level_bench.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "game/common/names.h"

using namespace mir;

namespace {

std::string inst(const std::string& scene, const std::string& name, double x, double y) {
    return R"({"instance": ")" + scene + R"(", "name": ")" + name + R"(", "properties": {"position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + "]}}";
}

std::string level() {
    std::string kids = inst("World/Travail/Ouvrier_Pixel_Random", "Extra0", 30, 60);
    for (int i = 1; i < 5; ++i)
        kids += ",\n" + inst(i % 2 ? "World/Travail/Ouvrier_Pixel" : "World/Travail/Ouvrier_Pixel_Random",
                              "Extra" + std::to_string(i), 120 + i * 40, 125);
    for (int i = 0; i < 20; ++i)
        kids += ",\n" + inst(game::names::kPixelChip, "Puce" + std::to_string(i), 30 + (i % 10) * 28, i < 10 ? 40 : 160);
    return R"({"root": {"instance": ")" + std::string(game::names::kWorkLevel1) +
           R"(", "name": "Usine_Travail_1", "children": [)" + kids + "]}}";
}

void run(benchmark::State& state, bool drawing) {
    bench::LevelBench bench(state, drawing ? "Bench/WorkLevelDrawn" : "Bench/WorkLevel", level(), 17, 1);
    if (!bench.ok()) return;
    if (Node* hero = bench.tree.current_scene()->get_node_or_null("Player"))
        if (auto* h = dynamic_cast<Node2D*>(hero)) h->set_position({60, 5});
    bench.tree.step(120);
    bench.tree.service<Renderer>().drawing_enabled = drawing;
    bench.run(state);
}

void BM_WorkLevel_TwelveCarriersTwentyChips(benchmark::State& state) { run(state, false); }
void BM_WorkLevel_TwelveCarriersTwentyChipsDrawn(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_WorkLevel_TwelveCarriersTwentyChips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkLevel_TwelveCarriersTwentyChipsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
