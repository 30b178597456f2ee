// Animation: 1,000 animation players with 5 tracks each advanced one tick (target: under 0.5 ms),
// the same players stepped through the whole scene tree, 1,000 running tweens, and parsing one
// player's animations as a scene instance does.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/core/json_value.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"

namespace mir::bench {

// The animated target: the value tracks write its Node2D properties, and the method track calls
// beat, which it can find by name because of the registration below.
class Blinker : public Node2D {
    MIR_CLASS(Blinker, Node2D)
public:
    int64_t beats = 0;
    void beat(int64_t n) { beats += n; }
};

MIR_REGISTER_SCRIPT(Blinker, "Bench/Blinker") { c.method("beat", &Blinker::beat); }

// Four interpolated value tracks and a method track with keys every 0.1 s.
const char* kAnims = R"({"idle": {"length": 1.0, "loop": true, "tracks": [
  {"type": "value", "path": "Body", "property": "position",
   "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, -4]}, {"time": 1, "value": [0, 0]}]},
  {"type": "value", "path": "Body", "property": "rotation",
   "keys": [{"time": 0, "value": 0.0}, {"time": 0.5, "value": 0.3}, {"time": 1, "value": 0.0}]},
  {"type": "value", "path": "Body", "property": "scale",
   "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.25, "value": [1.1, 0.9]}, {"time": 1, "value": [1, 1]}]},
  {"type": "value", "path": "Body", "property": "modulate",
   "keys": [{"time": 0, "value": "#ffffff"}, {"time": 1, "value": "#ff8080"}]},
  {"type": "method", "path": "Body", "keys": [
   {"time": 0.0, "method": "beat", "args": [1]}, {"time": 0.1, "method": "beat", "args": [1]},
   {"time": 0.2, "method": "beat", "args": [1]}, {"time": 0.3, "method": "beat", "args": [1]},
   {"time": 0.4, "method": "beat", "args": [1]}, {"time": 0.5, "method": "beat", "args": [1]},
   {"time": 0.6, "method": "beat", "args": [1]}, {"time": 0.7, "method": "beat", "args": [1]},
   {"time": 0.8, "method": "beat", "args": [1]}, {"time": 0.9, "method": "beat", "args": [1]}]}]}})";

Dictionary anims_dict() {
    ordered_json j;
    Value v;
    parse_json_text(kAnims, j, nullptr);
    json_to_value(j, v, nullptr);
    return v.as_dict();
}

// Builds n mobs, each holding a Blinker named Body, the name the tracks' path uses, beside its own
// player. The players vector only points at nodes living in the tree, so it is of use no longer
// than the Level itself.
struct Level {
    SceneTree tree;
    std::vector<AnimationPlayer*> players;

    explicit Level(int n) {
        Node* scene = tree.root()->make_child<Node2D>("Level");
        const Dictionary anims = anims_dict();
        for (int i = 0; i < n; ++i) {
            Node* mob = scene->make_child<Node2D>("Mob" + std::to_string(i));
            mob->make_child<Blinker>()->set_name("Body");
            auto* p = mob->make_child<AnimationPlayer>();
            p->set_animations(anims);
            p->play("idle");
            // Spreads the players over 60 phases of the one-second clip: player 15 starts at 0.25
            // s, player 60 at 0 again. The method keys lie 0.1 s apart, which is six ticks, so
            // about a sixth of the players cross one in any tick, instead of all of them together
            // every sixth tick.
            p->seek(double(i % 60) / 60.0);
            players.push_back(p);
        }
    }
};

// Calls advance on the players directly, so walking the tree is not in the time. The clip loops,
// so the players still have work however many iterations the library runs.
static void BM_ThousandPlayersOneTick(benchmark::State& state) {
    Level level(1000);
    for (auto _ : state)
        for (AnimationPlayer* p : level.players) p->advance(1.0 / 60.0);
    state.counters["players"] = 1000;
}
BENCHMARK(BM_ThousandPlayersOneTick)->Unit(benchmark::kMicrosecond);

// Here the tick also visits the mobs and bodies around the players, so the gap to the benchmark
// above is roughly what the tree adds.
static void BM_ThousandPlayersTreeTick(benchmark::State& state) {
    Level level(1000);
    for (auto _ : state) level.tree.tick();
}
BENCHMARK(BM_ThousandPlayersTreeTick)->Unit(benchmark::kMicrosecond);

// The tree only holds the nodes and is never ticked; the tweens move by the explicit advance calls
// alone.
static void BM_ThousandTweensOneTick(benchmark::State& state) {
    SceneTree tree;
    Node* scene = tree.root()->make_child<Node2D>("Level");
    std::vector<std::pair<Tween*, Node2D*>> tweens;
    for (int i = 0; i < 1000; ++i) {
        auto* body = scene->make_child<Node2D>();
        auto* tw = scene->make_child<Tween>();
        tweens.emplace_back(tw, body);
    }
    int ticks = 0;
    for (auto _ : state) {
        // A tween lasts 1.0 s and a pass advances it by 1/60 s, so it is done after 60 passes.
        // Starting all of them again at ticks 0, 60, 120 and so on keeps the loop from timing
        // finished tweens, and the pause keeps that setup out of the result.
        if (ticks++ % 60 == 0) {
            state.PauseTiming();
            for (auto [tw, body] : tweens) {
                tw->stop_all();
                tw->interpolate_property(body, "rotation_degrees", -45.0, 45.0, 1.0, Trans::Sine, Ease::InOut);
                tw->start();
            }
            state.ResumeTiming();
        }
        for (auto [tw, body] : tweens) tw->advance(1.0 / 60.0);
    }
}
BENCHMARK(BM_ThousandTweensOneTick)->Unit(benchmark::kMicrosecond);

// The dictionary is made once, outside the loop, so reading the JSON text is not timed. Making and
// destroying the player is, as each pass needs a fresh one.
static void BM_ParseInlineAnimations(benchmark::State& state) {
    const Dictionary anims = anims_dict();
    for (auto _ : state) {
        AnimationPlayer p;
        p.set_animations(anims);
        benchmark::DoNotOptimize(p.has_animation("idle"));
    }
}
BENCHMARK(BM_ParseInlineAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace mir::bench
