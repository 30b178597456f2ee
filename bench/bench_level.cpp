// Whole scenes stepped headless, one table of cases, each printing ticks a second and the
// microseconds of a tick per creature:
// - "usine1": factory world 1 as the player meets it (target: at least 25,000 ticks a second);
// - "usine1_populated": the same with 100 creatures of every kind spread along the player's
//   way, 60 areas and 30 rays (target: at least 12,000 ticks a second, a level full of
//   creatures costing under a two-hundredth of a 60 Hz frame);
// - "title": the title menu;
// - "usine2" to "usine7", "usine_prison", "usine_fin" and "limbes": the factory worlds, the prison,
//   the nature world and the limbo as shipped (target: at least 8,000 ticks a second);
// - "work4": the fourth work level, the longest line (target: at least 10,000 ticks a second).
// BM_CreatureKind/<kind>: world 1 with 100 creatures of one kind alone, where a kind's cost shows.
// BM_Usine1ColdLoad loads world 1 into a fresh tree with every cache emptied first, as the first
// start of a run does (target: under 25 ms); BM_UsineNColdLoad the same for worlds 2, 3 and 7
// (target: under 40 ms); BM_Usine1MapRead, the part of it that reads the level map into scene
// nodes.
// BM_WholeGameReplay plays tests/game/Road/whole_game.replay headless from a fresh user folder, as
// `mirdolan --headless --seed 11 --lang FR --input ...` does: a new game from the logo through every
// world and the credits back to the logo; it prints the wall time of the whole road and its ticks.
// BM_Usine1TicksDrawn draws every frame with the software renderer (what a headless run with
// screenshots costs; the desktop draws through SDL_Renderer instead, see bench_render).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/sprite_frames.h"
#include "engine/app/app.h"
#include "engine/audio/audio_files.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/os/random.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/level_map.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/game.h"

using namespace mir;

namespace {

// Creature scenes mixed into the populated level, in turn: the flyers, robots, viruses, drones
// and walking computers. Kinds still to come join this list.
const char* const kCreatureScenes[] = {
    "World/decors/animaux/Abeille",         "World/decors/animaux/Frelon",
    "World/decors/animaux/Mouche",          "World/decors/animaux/Mouche_a_merde",
    "World/decors/animaux/Mouche_suiveuse", "World/decors/animaux/Poisson_Rouge",
    "World/decors/animaux/Araignée",        "Mob/Abeille",
    "Mob/Zeruzudod/Zeruzudod",              "Mob/Zeruzudod/Hurobodame_v2",
    "Mob/Covid",                            "Mob/Drone_Guerre",
    "Mob/Drone_ctrl3",                      "Mob/Ordobug",
};

struct Populate {
    int creatures = 0, areas = 0, rays = 0;
    const char* only = nullptr;  // one creature scene for all, instead of the mix
};

struct LevelCase {
    const char* scene;
    Populate extra;
    bool walk_right;
    const char* os = "X11";  // "Android": the phone path, with the item pad's slot panel and the touch pads
    // Timed ticks of every run (0: as many as the run's time asks). The creatures of the populated
    // level wear the hero down in about 2,000 ticks, and the game over then pauses the tree.
    int64_t ticks = 0;
};

// Adds the extras along the player's way: creatures in the air ahead of and behind the start,
// areas on the ground path, rays hanging under empty nodes.
int populate(SceneTree& tree, const Populate& p) {
    Node* scene = tree.current_scene();
    auto* player = dynamic_cast<Node2D*>(scene->find_node("Player"));
    const Vector2 start = player ? player->get_global_position() : Vector2{};
    auto* holder = scene->make_child<Node2D>();
    holder->set_name("BenchExtras");
    int made = 0;
    for (int i = 0; i < p.creatures; ++i) {
        auto n = instance_scene(p.only ? p.only : kCreatureScenes[i % std::size(kCreatureScenes)]);
        if (!n) continue;
        if (auto* n2 = dynamic_cast<Node2D*>(n.get()))
            n2->set_position(start + Vector2{-300.0 + 30.0 * i, -40.0 - 10.0 * (i % 7)});
        holder->add_child(std::move(n));
        ++made;
    }
    for (int i = 0; i < p.areas; ++i) {
        auto* a = holder->make_child<Area2D>();
        a->set_position(start + Vector2{-200.0 + 53.0 * i, 0});
        a->make_child<CollisionShape2D>()->set_shape(Shape2D::rectangle({12, 20}));
    }
    for (int i = 0; i < p.rays; ++i) {
        auto* r = holder->make_child<RayCast2D>();
        r->set_position(start + Vector2{-150.0 + 70.0 * i, -30});
        r->cast_to = {0, 60};
    }
    return made;
}

void run_level(benchmark::State& state, const LevelCase& c, bool draw) {
    LogCapture quiet;
    seed_shared_rng(7);
    SceneTree tree;
    tree.service<Renderer>().drawing_enabled = draw;
    AppOptions opt;
    opt.headless = true;
    opt.scene = c.scene;
    opt.os_name = c.os;
    if (!start_tree(tree, opt, game::hooks())) {
        state.SkipWithError((std::string(c.scene) + " does not load").c_str());
        return;
    }
    const int creatures = populate(tree, c.extra);
    tree.step(60);  // the wipe opens, saved entities are back
    if (c.walk_right) Input::of(tree).action_press("right");
    const std::string level = tree.current_scene()->get_name();
    int64_t ticks = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        tree.tick();
        ++ticks;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    // A run that ended elsewhere (another scene, a paused game over) did not time the level.
    if (!tree.current_scene() || tree.current_scene()->get_name() != level || tree.is_paused()) {
        state.SkipWithError((std::string(c.scene) + " left its level or paused within the timed ticks").c_str());
        return;
    }
    state.counters["ticks_per_s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    if (creatures > 0 && ticks > 0) state.counters["us_per_creature"] = us / double(ticks) / creatures;
    state.counters["creatures"] = creatures;
}

void cold_load(benchmark::State& state, const char* scene) {
    LogCapture quiet;
    AppOptions opt;
    opt.headless = true;
    opt.scene = scene;
    for (auto _ : state) {
        state.PauseTiming();
        clear_audio_stream_cache();
        SceneLibrary::get().clear_cache();
        Texture::clear_cache();
        SpriteFrames::clear_cache();
        AnimationLibrary::clear_cache();
        auto tree = std::make_unique<SceneTree>();
        state.ResumeTiming();
        if (!start_tree(*tree, opt, game::hooks())) {
            state.SkipWithError((std::string(scene) + " does not load").c_str());
            return;
        }
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
}

// World 1's level map alone: the file read and turned into scene nodes (part of the cold load).
void map_read(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<nlohmann::ordered_json> nodes;
        std::string error;
        if (!level_map::read("Usine-1", {}, nodes, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(nodes);
    }
}

// The whole game's replay, from the logo back to the logo.
void whole_game(benchmark::State& state) {
    LogCapture quiet;
    const std::string before = OS::get().get_user_data_dir();
    const auto dir = std::filesystem::temp_directory_path() / "mirdolan_bench_whole_game";
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        SceneTree tree;
        tree.service<Renderer>().drawing_enabled = false;
        AppOptions opt;
        opt.headless = true;
        opt.user_dir = dir.string();
        opt.seed = 11;
        opt.lang = "FR";
        ReplayScript script;
        if (!start_tree(tree, opt, game::hooks()) ||
            !script.load(content_dir() + "/../tests/game/Road/whole_game.replay", &Input::of(tree).map())) {
            state.SkipWithError("the whole game's replay does not start");
            break;
        }
        tree.service<ReplayPlayer>().start(std::move(script));
        const auto t0 = std::chrono::steady_clock::now();
        bool left_the_logo = false;
        int64_t ticks = 0;
        for (; ticks < 200000; ++ticks) {
            tree.tick();
            const bool logo = tree.current_scene() && tree.current_scene()->get_name() == "Intro_logo";
            if (!logo) left_the_logo = true;
            else if (left_the_logo) break;
        }
        state.counters["wall_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["ticks"] = double(ticks);
    }
    std::filesystem::remove_all(dir);
    OS::get().set_user_dir(before);
}

struct NamedCase {
    const char* name;
    LevelCase level;
};
const NamedCase kCases[] = {
    {"usine1", {"World/Usine-1", {}, true}},
    {"usine1_populated", {"World/Usine-1", {100, 60, 30}, true, "X11", 1500}},
    // World 1 on the phone path, its real pads drawn and touched as on a phone.
    {"usine1_phone", {"World/Usine-1", {}, true, "Android"}},
    {"usine4", {"World/Usine-4", {}, true}},
    // Factory world 2 as shipped: the streets' robots, the viruses and the acid baths, over the
    // hero's first 4,000 ticks running right (the streets fill as he goes; a run long enough
    // ends his walk in a game over).
    {"usine2", {"World/Usine-2", {}, true, "X11", 4000}},
    {"title", {"UI/Menu", {}, false}},
    // World 5 as shipped (target: at least 8,000 ticks a second): the chip line's hall working
    // under the bridge, the office floor, the wheel and the HR office; and the prison.
    {"usine5", {"World/Usine-5", {}, true}},
    // The prison's hero stands in his cell: walking right, he leaves by the cupboard for world 5.
    {"usine_prison", {"World/Usine_Prison", {}, false}},
    // Every switch, gear, belt, door, lift, swing and laser at once, and the test shooter firing.
    {"mechanisms", {"World/Test/Mechanisms", {}, false}},
    // The nature world at its station (the credits train waits, the animals roam) and the limbo at
    // its start (the monsters crawl on, the hands and ghost wait).
    {"usine_fin", {"World/Usine_Fin", {}, false}},
    {"limbes", {"World/Limbes", {}, false}},
    // Factory world 3 as shipped, the hero running right from its entry.
    {"usine3", {"World/Usine-3", {}, true}},
    // Factory world 6 as shipped: the pets, the bouncing barrels, the turret and the boss firing.
    {"usine6", {"World/Usine-6", {}, true}},
    // The longest work level: 14 carriers, 4 unpackers, 3 welders and its chips on the line.
    {"work4", {"World/Usine_Travail_4", {}, false}},
    // Factory world 7 as shipped, the hero running right from its entry: the boss, the robot pig,
    // the tube brain and the chase's hazards.
    {"usine7", {"World/Usine-7", {}, true}},
};

}  // namespace

int main(int argc, char** argv) {
    for (const NamedCase& c : kCases) {
        auto* b = benchmark::RegisterBenchmark((std::string("BM_Level/") + c.name).c_str(),
                                               [&c](benchmark::State& st) { run_level(st, c.level, false); });
        b->Unit(benchmark::kMicrosecond);
        if (c.level.ticks > 0) b->Iterations(c.level.ticks);
    }
    // What each kind costs: world 1 with 100 creatures of that kind alone (the populated level's 60
    // areas and 30 rays too), over 600 ticks.
    for (const char* kind : kCreatureScenes) {
        const std::string scene = kind;
        const size_t last = scene.rfind('/'), before = scene.rfind('/', last - 1);  // "Mob/Abeille"
        benchmark::RegisterBenchmark(("BM_CreatureKind/" + scene.substr(before + 1)).c_str(),
                                     [kind](benchmark::State& st) {
                                         run_level(st, {"World/Usine-1", {100, 60, 30, kind}, true}, false);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(600);
    }
    benchmark::RegisterBenchmark("BM_Usine1ColdLoad", cold_load, "World/Usine-1")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Usine2ColdLoad", cold_load, "World/Usine-2")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Usine3ColdLoad", cold_load, "World/Usine-3")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Usine7ColdLoad", cold_load, "World/Usine-7")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Usine6ColdLoad", cold_load, "World/Usine-6")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Usine1MapRead", map_read)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WholeGameReplay", whole_game)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_Usine1TicksDrawn", [](benchmark::State& st) {
        run_level(st, kCases[0].level, true);
    })->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
