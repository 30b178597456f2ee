// Scene tree: one tick of 10,000 nodes with per-frame and fixed-rate callbacks, and
// instancing a 500-node scene file.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

namespace mir::bench {

class Ticker : public Node2D {
    MIR_CLASS(Ticker, Node2D)
public:
    double acc = 0;
    void process(double dt) override { acc += dt; }
    void physics_process(double dt) override { set_position(get_position() + Vector2(dt, 0)); }
};

// The scene text below creates this type by its registered name and sets acc, so both must be
// registered here.
MIR_REGISTER_SCRIPT(Ticker, "Bench/Ticker") { c.property("acc", &Ticker::acc).exported(); }

static void BM_TickTenThousandNodes(benchmark::State& state) {
    SceneTree tree;
    Node* scene = tree.root()->make_child<Node2D>("Level");
    // Each of the 100 groups counts itself and its 99 tickers, which gives the 10,000 nodes; 9,900
    // of them have the callbacks.
    for (int i = 0; i < 100; ++i) {
        Node* group = scene->make_child<Node2D>("G" + std::to_string(i));
        for (int j = 0; j < 99; ++j) group->make_child<Ticker>();
    }
    for (auto _ : state) tree.tick();
    state.counters["nodes"] = 10000;
}
BENCHMARK(BM_TickTenThousandNodes)->Unit(benchmark::kMillisecond);

static void BM_InstanceFiveHundredNodeScene(benchmark::State& state) {
    std::string children;
    // 499 children and the root make 500 nodes. The raw string breaks off right after the T, so
    // the number completes the name: T0, T1 up to T498.
    for (int i = 0; i < 499; ++i) {
        if (i) children += ",";
        children += R"({"type": "Bench/Ticker", "name": "T)" + std::to_string(i) +
                    R"(", "properties": {"position": [1, 2], "acc": 0.5}, "groups": ["ennemis"]})";
    }
    SceneLibrary::get().add_virtual("Bench/Big",
                                    R"({"root": {"type": "Node2D", "name": "Big", "children": [)" + children + "]}}");
    SceneLibrary::get().instance("Bench/Big");  // compile once, as a loaded game does
    // The instance is released at the end of each pass, so the time covers freeing the nodes as
    // well as creating them.
    for (auto _ : state) {
        auto n = SceneLibrary::get().instance("Bench/Big");
        benchmark::DoNotOptimize(n.get());
    }
}
BENCHMARK(BM_InstanceFiveHundredNodeScene)->Unit(benchmark::kMillisecond);

}  // namespace mir::bench
