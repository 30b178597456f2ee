// Dialog timelines: loading a long timeline, and a dialog node walking many events in one tick
// (a timeline of variable changes, conditions and emitted strings, as the name-entry dialogs are).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/paths.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/dialog/timeline.h"
#include "engine/scene/scene_tree.h"

namespace {

std::string long_timeline(int n) {
    std::string s = R"({"events": [)";
    for (int i = 0; i < n; ++i) {
        if (i) s += ",";
        s += R"({"type": "add", "var": "Compteur", "value": 1},
                {"type": "if", "condition": {"var": "Compteur", "op": ">", "value": 3},
                 "then": [{"type": "emit", "string": "P3"}], "else": [{"type": "set", "var": "P1", "value": "A"}]},
                {"type": "text", "speaker": "Tonton", "text": "Bonjour {Nom_Joueur}, voici {Compteur}."})";
    }
    return s + "]}";
}

void BM_ParseTimeline(benchmark::State& state) {
    const std::string text = long_timeline(int(state.range(0)));
    for (auto _ : state) {
        auto r =
            mir::parse_dialog_timeline("Long", "timelines/Long.json", text, [](const std::string&) { return true; });
        benchmark::DoNotOptimize(r.timeline);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseTimeline)->Arg(100)->Arg(2000);

// A dialog started and run to its end in one tick: 1000 strings, counters and conditions.
void BM_WalkEvents(benchmark::State& state) {
    std::string s = R"({"events": [)";
    for (int i = 0; i < 1000; ++i) {
        if (i) s += ",";
        s += R"({"type": "emit", "string": "A"}, {"type": "add", "var": "n", "value": 1},
                {"type": "if", "condition": {"var": "P1", "op": "==", "value": "A"}, "then": [{"type": "emit", "string": "x"}]})";
    }
    s += "]}";
    namespace fs = std::filesystem;
    const std::string old_content = mir::content_dir();
    fs::path dir = fs::temp_directory_path() / "mirdolan-bench-dialog";
    fs::create_directories(dir / "timelines");
    std::ofstream(dir / "timelines" / "Walk.json") << s;
    mir::set_content_dir(dir.string());
    {
        mir::SceneTree tree;
        auto& dialogs = tree.service<mir::DialogSystem>();
        dialogs.set_variable("P1", "A");
        size_t heard = 0;
        for (auto _ : state) {
            auto node = dialogs.start("Walk");
            node->connect(mir::DialogNode::kStringSignal, mir::Callable([&](const mir::Args&) { ++heard; }));
            tree.root()->add_child(std::move(node));
            tree.tick();  // walks it all, then the node frees itself
        }
        if (heard != size_t(state.iterations()) * 2000) state.SkipWithError("strings lost");
        state.SetItemsProcessed(int64_t(state.iterations()) * 3000);
    }
    mir::set_content_dir(old_content);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_WalkEvents);

}  // namespace
