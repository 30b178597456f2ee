// Saves of a world with 300 entity records: the full save (two frame waits, the read of the file,
// the records and the atomic write) and the load (three frames, the scene change) followed by the
// level-entry respawn of the 300 entities. Target: under 5 ms each, file included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/app.h"
#include "engine/os/os.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/game.h"

namespace mir::bench {

// Times the game's Save and Load on a generated level of 300 of these nodes. World starts the game
// on that level with no earlier save file; each benchmark then calls Global and steps the tree
// itself, because saving and loading spread over several frames. The frames stepped inside the
// loops are part of the measured time.
class SavedThing : public Node2D {
    MIR_CLASS(SavedThing, Node2D)
public:
    int64_t vitesse = 3;
    std::string nom = "robot";
    Vector2 cible{10, 20};
    bool libre = false;
    int64_t state = 0;
};

// Bench/Thing uses this name as its root type, so the two must change together. Only state is
// registered without being exported.
MIR_REGISTER_SCRIPT(SavedThing, "Bench/SavedThing") {
    c.property("vitesse", &SavedThing::vitesse).exported();
    c.property("nom", &SavedThing::nom).exported();
    c.property("cible", &SavedThing::cible).exported();
    c.property("libre", &SavedThing::libre).exported();
    c.property("state", &SavedThing::state);
}

// "Usine1" with 150 enemies, 100 friends and 50 objects.
std::string level_text() {
    std::string s = R"({"root": {"type": "Node2D", "name": "Usine1", "groups": ["usine"], "children": [)";
    const std::pair<const char*, int> groups[] = {{"ennemis", 150}, {"amis", 100}, {"objets", 50}};
    bool first = true;
    int i = 0;
    // The index i runs on across the groups, so names stay unique: T0 to T149 are ennemis, T150 to
    // T249 amis, T250 to T299 objets, 8 px apart.
    for (auto [g, n] : groups)
        for (int k = 0; k < n; ++k, ++i) {
            if (!first) s += ",";
            first = false;
            s += R"({"instance": "Bench/Thing", "name": "T)" + std::to_string(i) + R"(", "groups": [")" + g +
                 R"("], "properties": {"position": [)" + std::to_string(i * 8) + ", 40]}}";
        }
    return s + "]}}";
}

struct World {
    SceneTree tree;
    game::Global* global = nullptr;

    World() {
        // The static initializer runs once per process, so the virtual scenes are added a single
        // time however many Worlds are built.
        static bool once = [] {
            std::string dir = (std::filesystem::temp_directory_path() / "mirdolan-bench-save").string();
            std::filesystem::create_directories(dir);
            OS::get().set_user_dir(dir);
            auto& lib = SceneLibrary::get();
            lib.add_virtual("Bench/Thing", R"({"root": {"type": "Bench/SavedThing", "name": "Thing"}})");
            lib.add_virtual("Bench/Usine1", level_text());
            return true;
        }();
        (void)once;
        OS::get().delete_file("save.dat");
        // Set before change_scene, which needs the library to find the virtual Bench/Usine1.
        tree.scene_loader = [](const std::string& name, std::string* err) {
            return SceneLibrary::get().instance(name, err);
        };
        game::boot(tree, AppOptions{});
        global = game::Global::of(&tree);
        tree.change_scene("Bench/Usine1");
        tree.step(2);
    }
};

void BM_FullSave300(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        w.global->Save();
        w.tree.step(2);
    }
    // Written by hand: it must follow the sum of the counts in level_text.
    state.counters["records"] = 300;
}
BENCHMARK(BM_FullSave300)->Unit(benchmark::kMillisecond);

void BM_LoadAndRespawn300(benchmark::State& state) {
    World w;
    // World deleted any earlier file, so one untimed save gives Load something to read.
    w.global->Save();
    w.tree.step(2);
    for (auto _ : state) {
        w.global->Load();
        w.tree.step(3);
        // Called once the three frames have brought the scene back. It takes the level's root
        // name, Usine1, not the scene path Bench/Usine1.
        w.global->on_world_entered("Usine1");
        w.tree.step(1);
    }
    state.counters["records"] = 300;
}
BENCHMARK(BM_LoadAndRespawn300)->Unit(benchmark::kMillisecond);

}  // namespace mir::bench
