/*
 * Checks AnimationPlayer by building small scenes, stepping the tree in ticks of 1/60 s, and
 * comparing the signals logged, the methods called on a probe node and the property values left
 * there. Animations are written inline as JSON, and the two table-driven tests give each case a
 * fresh Rig, so no playhead, speed or connection carries over. Expected positions are plain tick
 * arithmetic: 30 ticks at speed 1 are 0.5 s. The last part checks how AnimationLibrary parses,
 * caches and merges animations. Its file-based test redirects the content directory, which is
 * shared state, and has to put it back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "anim_probe.h"
#include "anim_test_util.h"
#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/scene_tree.h"

using namespace mir;
using test::AnimProbe;
using test::json_dict;
using test::SoundProbe;

namespace {

// The method keys of "walk" are listed out of time order (0.5, 0, 1) on purpose for the tests
// below: calls come out as a, b, c only if the player orders keys by time. Its level track equals
// ten times the playhead, so level 5 means 0.5 s. The keys of "spin" sit away from both ends,
// which makes a wrap neither add nor hide a call. "other" has no tracks and lasts 30 ticks.
const char* kAnims = R"({
  "walk": {"length": 1.0, "tracks": [
    {"type": "value", "path": "Target", "property": "level",
     "keys": [{"time": 0, "value": 0.0}, {"time": 1, "value": 10.0}]},
    {"type": "method", "path": "Target", "keys": [
      {"time": 0.5, "method": "hit", "args": ["b"]},
      {"time": 0, "method": "hit", "args": ["a"]},
      {"time": 1, "method": "hit", "args": ["c"]}]}]},
  "spin": {"length": 1.0, "loop": true, "tracks": [
    {"type": "method", "path": "Target", "keys": [
      {"time": 0.25, "method": "hit", "args": ["q1"]},
      {"time": 0.75, "method": "hit", "args": ["q3"]}]}]},
  "other": {"length": 0.5, "tracks": []}
})";

// A scene root with a target and a player whose root node is the scene root.
struct Rig {
    // Holds the nodes, which are handed over to their parents as they are made. The pointers below
    // only borrow them and are valid while the tree keeps those nodes.
    SceneTree tree;
    Node2D* scene = nullptr;
    AnimProbe* target = nullptr;
    AnimationPlayer* player = nullptr;
    // Player signals in the order they were emitted, as "started:x", "finished:x" or
    // "changed:old>new".
    std::vector<std::string> log;

    // Sets the animations before the player joins the scene, then connects the loggers. The
    // callbacks capture this, so a Rig must stay where it was built and must not be copied or
    // moved.
    explicit Rig(const char* anims = kAnims) {
        scene = tree.root()->make_child<Node2D>();
        scene->set_name("Scene");
        target = scene->make_child<AnimProbe>("Target");
        auto p = std::make_unique<AnimationPlayer>();
        p->set_name("Player");
        p->set_animations(json_dict(anims));
        player = scene->add(std::move(p));
        for (const char* sig : {"animation_started", "animation_finished"}) {
            // The prefix "animation_" is ten characters long, so cutting it leaves the short tag.
            // The callback copies the tag because this string dies at the end of the loop pass.
            std::string tag = std::string(sig).substr(10);  // "started" / "finished"
            player->connect(sig, Callable([this, tag](const Args& a) { log.push_back(tag + ":" + a[0].as_string()); }));
        }
        player->connect("animation_changed", Callable([this](const Args& a) {
                            log.push_back("changed:" + a[0].as_string() + ">" + a[1].as_string());
                        }));
    }
    void ticks(int n) { tree.step(n); }
};

using Strings = std::vector<std::string>;

// ---- the player's rules ---------------------------------------------------------------------

TEST(AnimationPlayer, Rules) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> run;
        // Exact signal log, so an extra or a missing report fails the case just as a wrong order
        // does.
        Strings log;
        std::string current;  // playing animation afterwards ("" = none)
        double pos;           // playhead afterwards
    };
    const Case cases[] = {
        {"replaying the running animation keeps it running",
         [](Rig& r) {
             // 30 + 15 ticks give 0.75 s. If the second play restarted the animation, the playhead
             // would be at 0.25 and the log would hold a second "started:walk".
             r.player->play("walk");
             r.ticks(30);
             r.player->play("walk");
             r.ticks(15);
         },
         {"started:walk"},
         "walk",
         0.75},
        {"another replaces it at once and the replaced one never finishes",
         [](Rig& r) {
             r.player->play("walk");
             r.ticks(30);
             // Takes over at 0.5 s of "walk". The 60 ticks that follow run well past the 30 that
             // "other" needs, and the playhead stays at its end, 0.5, once nothing is playing.
             r.player->play("other");
             EXPECT_EQ(r.player->get_current_animation(), "other");
             r.ticks(60);
         },
         {"started:walk", "started:other", "finished:other"},
         "",
         0.5},
        {"finished only at the natural end, once",
         [](Rig& r) {
             r.player->play("walk");
             // 59 ticks end one short of the 1.0 s length, so only the start is logged. The next
             // 61 reach the end and go 60 ticks beyond it, which would expose a repeated report.
             r.ticks(59);
             EXPECT_EQ(r.log.size(), 1u);
             r.ticks(61);
         },
         {"started:walk", "finished:walk"},
         "",
         1.0},
        {"stopping never reports finished",
         [](Rig& r) {
             r.player->play("walk");
             r.ticks(30);
             // The plain stop rewinds, hence the expected position 0.0. Compare the stop(false)
             // case, which keeps the playhead.
             r.player->stop();
             r.ticks(60);
         },
         {"started:walk"},
         "",
         0.0},
        {"replaying from the finished handler restarts it",
         [](Rig& r) {
             // The handler calls play while the finished signal is still being emitted, so the
             // player must not clear its current animation after the handlers have run. One-shot
             // limits the replay to the first finish.
             r.player->connect("animation_finished",
                               Callable([&r](const Args& a) { r.player->play(a[0].as_string()); }), CONNECT_ONESHOT);
             r.player->play("walk");
             r.ticks(60);
             // Tick 60 ends the first run and the replay starts from 0 within that same tick,
             // without advancing yet. The next 30 ticks therefore land on 0.5.
             EXPECT_DOUBLE_EQ(r.player->get_current_animation_position(), 0.0);
             r.ticks(30);
         },
         {"started:walk", "finished:walk", "started:walk"},
         "walk",
         0.5},
        {"a looping animation never finishes",
         [](Rig& r) {
             r.player->play("spin");
             // 300 ticks are 5 s, exactly five loops. The playhead must have wrapped to 0.0 and
             // not rest at the length, 1.0.
             r.ticks(300);
         },
         {"started:spin"},
         "spin",
         0.0},
        {"speed 0 holds the playhead",
         [](Rig& r) {
             r.player->play("walk");
             r.ticks(30);
             // With speed 0 the animation still counts as playing: its name stays current and the
             // level keeps its 0.5 s value of 5.
             r.player->speed_scale = 0;
             r.ticks(120);
             EXPECT_NEAR(r.target->level, 5.0, 1e-9);
         },
         {"started:walk"},
         "walk",
         0.5},
        {"negative speed plays back to the start and finishes there",
         [](Rig& r) {
             r.player->play("walk");
             r.ticks(30);
             // The sign change applies to the running animation. 30 ticks forward and 30 back meet
             // 0.0, which counts as a natural end and is reported as finished.
             r.player->speed_scale = -1;
             r.ticks(30);
         },
         {"started:walk", "finished:walk"},
         "",
         0.0},
        {"the speed scale holds for what plays next",
         [](Rig& r) {
             // Set before play, so play must not reset it. 15 ticks at double speed cover 0.5 s,
             // the whole of "other".
             r.player->speed_scale = 2;
             r.player->play("other");
             r.ticks(15);
         },
         {"started:other", "finished:other"},
         "",
         0.5},
        {"stop(false) and play resume where it stopped",
         [](Rig& r) {
             r.player->play("walk");
             r.ticks(30);
             // Keeps the playhead at 0.5, and the 30 idle ticks leave it there. play without a
             // name then takes the assigned animation again, reports a second start and needs only
             // 30 more ticks to finish.
             r.player->stop(false);
             r.ticks(30);
             r.player->play();
             r.ticks(30);
         },
         {"started:walk", "started:walk", "finished:walk"},
         "",
         1.0},
        {"a queued animation follows without a finished report",
         [](Rig& r) {
             r.player->play("other");
             r.player->queue("walk");
             // The 30th tick ends "other" and starts "walk" at 0.0 in the same step. "started" is
             // logged ahead of "changed", and no "finished:other" appears.
             r.ticks(30);
         },
         {"started:other", "started:walk", "changed:other>walk"},
         "walk",
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        c.run(r);
        EXPECT_EQ(r.log, c.log);
        EXPECT_EQ(r.player->get_current_animation(), c.current);
        // The position is a sum of many 1/60 steps and carries rounding, so it is compared with a
        // tolerance.
        EXPECT_NEAR(r.player->get_current_animation_position(), c.pos, 1e-9);
    }
}

// Separates the two names the player reports: the current animation becomes empty when playback
// ends, while the assigned one stays and is what a later play without a name would use.
TEST(AnimationPlayer, AssignedAnimationOutlivesPlaybackAndValuesFollowThePlayhead) {
    Rig r;
    r.player->play("walk");
    r.ticks(30);
    EXPECT_NEAR(r.target->level, 5.0, 1e-9);
    EXPECT_TRUE(r.player->is_playing());
    r.ticks(30);
    EXPECT_DOUBLE_EQ(r.target->level, 10.0);
    EXPECT_FALSE(r.player->is_playing());
    EXPECT_EQ(r.player->get_current_animation(), "");
    EXPECT_EQ(r.player->get_assigned_animation(), "walk");
    // The same through the by-name interface the scripts use.
    EXPECT_EQ(r.player->get("assigned_animation"), Value("walk"));
    // The current name changes as soon as play is called; no tick is needed before reading it.
    r.player->call("play", {"other"});
    EXPECT_EQ(r.player->get("current_animation"), Value("other"));
    {
        // An unknown name is logged and otherwise ignored, so "other" must still be current after
        // this block.
        LogCapture cap;
        r.player->play("nope");
        EXPECT_TRUE(cap.contains("no animation 'nope'"));
    }
    EXPECT_EQ(r.player->get_current_animation(), "other");
}

// ---- method keys ----------------------------------------------------------------------------

TEST(AnimationPlayer, MethodKeysFireOncePerPass) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> run;
        // Calls the target recorded, in order, as "method:argument".
        Strings calls;
    };
    const Case cases[] = {
        {"forward, in key order, the start and end keys included",
         [](Rig& r) {
             r.player->play("walk");
             // Twice the length of "walk", so the end key firing again after the finish would show
             // as a fourth call.
             r.ticks(120);
         },
         {"hit:a", "hit:b", "hit:c"}},
        {"backward, in the order the playhead meets them",
         [](Rig& r) {
             // Starts at the end of the animation, so the key at 1.0 is met first and the one at 0
             // last.
             r.player->play_backwards("walk");
             r.ticks(120);
         },
         {"hit:c", "hit:b", "hit:a"}},
        {"across loop wraps",
         [](Rig& r) {
             r.player->play("spin");
             r.ticks(120);
         },
         {"hit:q1", "hit:q3", "hit:q1", "hit:q3"}},
        {"backward across loop wraps",
         [](Rig& r) {
             // A backward loop enters from its end: 0.75 is passed before 0.25, and two full loops
             // give the pair twice.
             r.player->speed_scale = -1;
             r.player->play("spin");
             r.ticks(120);
         },
         {"hit:q3", "hit:q1", "hit:q3", "hit:q1"}},
        {"one large step through several loops",
         [](Rig& r) {
             r.player->play("spin");
             // A single step over two and a half loops has to visit every pass in between. Counted
             // from the start, the keys lie at 0.25, 0.75, 1.25, 1.75 and 2.25, which makes five
             // calls.
             r.player->advance(2.5);
         },
         {"hit:q1", "hit:q3", "hit:q1", "hit:q3", "hit:q1"}},
        {"one large step past the end",
         [](Rig& r) {
             r.player->play("walk");
             // The playhead stops at 1.0 although the step is ten times as long. All three keys
             // still fire, including the one exactly on the end.
             r.player->advance(10.0);
             EXPECT_FALSE(r.player->is_playing());
         },
         {"hit:a", "hit:b", "hit:c"}},
        {"turning back passes keys again",
         [](Rig& r) {
             r.player->play("walk");
             // 40 ticks reach about 0.67 s, past "a" and "b". The way back needs 40 of the 60
             // ticks and meets "b" again, then "a" at 0, where playback ends.
             r.ticks(40);
             r.player->speed_scale = -1;
             r.ticks(60);
         },
         {"hit:a", "hit:b", "hit:b", "hit:a"}},
        {"a seek fires nothing on its way",
         [](Rig& r) {
             r.player->play("walk");
             // Jumps before the first tick, so even the key at time 0 is skipped. Only the key at
             // 1.0 lies ahead of 0.75.
             r.player->seek(0.75);
             r.ticks(60);
         },
         {"hit:c"}},
        {"replaced midway: the rest never fires",
         [](Rig& r) {
             r.player->play("walk");
             // 20 ticks are about 0.33 s, so the key at 0.5 is still ahead when "other" takes
             // over.
             r.ticks(20);
             r.player->play("other");
             r.ticks(60);
         },
         {"hit:a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        c.run(r);
        EXPECT_EQ(r.target->calls, c.calls);
    }
}

// Thirty added steps of 1/60 need not sum to exactly 0.5. Comparing key times without some
// tolerance could deliver the call a tick late, so the ticks on both sides of the key are checked.
TEST(AnimationPlayer, KeysLandOnTheTickThePlayheadReachesThem) {
    Rig r;
    r.player->play("walk");
    r.ticks(29);
    EXPECT_EQ(r.target->calls, (Strings{"hit:a"}));
    r.ticks(1);  // 30 ticks of 1/60 s: the 0.5 s key, despite rounding
    EXPECT_EQ(r.target->calls, (Strings{"hit:a", "hit:b"}));
}

TEST(AnimationPlayer, MissingMethodIsALoggedNoOp) {
    // Both keys lie at 0.1 s and the missing method comes first, so the second call arrives only
    // if the failed one does not end the track pass or the playback.
    Rig r(R"({"a": {"length": 0.2, "tracks": [
        {"type": "method", "path": "Target", "keys": [{"time": 0.1, "method": "no_such_method"}]},
        {"type": "method", "path": "Target", "keys": [{"time": 0.1, "method": "hit", "args": ["ok"]}]}]}})");
    LogCapture cap;
    r.player->play("a");
    r.ticks(20);
    EXPECT_TRUE(cap.contains("no_such_method"));
    EXPECT_EQ(r.target->calls, (Strings{"hit:ok"}));
    EXPECT_EQ(r.log.back(), "finished:a");
}

// ---- value tracks ---------------------------------------------------------------------------

TEST(AnimationPlayer, ValueTrackKinds) {
    // Covers one track per value kind: whole integers and strings step from key to key,
    // "position:x" drives a single component, arrays and colour strings are converted to the
    // property's type, and "interp" picks discrete or cubic.
    Rig r(R"({"a": {"length": 2.0, "tracks": [
        {"type": "value", "path": "Target", "property": "count",
         "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 2}]},
        {"type": "value", "path": "Target", "property": "position:x",
         "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 20}]},
        {"type": "value", "path": "Target", "property": "scale",
         "keys": [{"time": 0, "value": [1, 1]}, {"time": 2, "value": [3, 5]}]},
        {"type": "value", "path": "Target", "property": "modulate", "interp": "discrete",
         "keys": [{"time": 0, "value": "#ff0000"}, {"time": 1, "value": {"$color": "#0000ff"}}]},
        {"type": "value", "path": "Target", "property": "level", "interp": "cubic",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}, {"time": 2, "value": 0}]},
        {"type": "value", "path": "Target", "property": "label",
         "keys": [{"time": 0, "value": "idle"}, {"time": 1.5, "value": "busy"}]}]}})");
    // The cubic track has no key before its first one, and the expected number follows from
    // repeating that first value. With neighbours 0, 0, 1, 0 at t = 0.5 the curve gives 0.5 * (0.5
    // + 1.0 - 0.375) = 0.5625.
    r.player->play("a");
    r.ticks(1);
    EXPECT_EQ(r.target->count, 1);
    r.target->count = 99;  // discrete tracks leave code alone between keys
    r.ticks(23);           // 0.4 s
    EXPECT_EQ(r.target->count, 99);
    r.ticks(6);  // 0.5 s: the key is passed
    EXPECT_EQ(r.target->count, 2);
    EXPECT_NEAR(r.target->get_position().x, 5.0, 1e-9);  // an int-keyed component of a float: linear
    // 0.5 s is a quarter of the 2 s track: x goes from 1 to 3 and gives 1.5, y goes from 1 to 5
    // and gives 2.0.
    EXPECT_NEAR(r.target->get_scale().x, 1.5, 1e-9);     // plain [x, y] keys for a Vector2
    EXPECT_NEAR(r.target->get_scale().y, 2.0, 1e-9);
    EXPECT_EQ(r.target->modulate, Color(1, 0, 0, 1));  // "#rrggbb" for a Color
    // Catmull-Rom through (0, 0), (1, 1), (2, 0) at 0.5 s.
    EXPECT_NEAR(r.target->level, 0.5625, 1e-9);
    EXPECT_EQ(r.target->label, "idle");
    // 90 ticks in all are 1.5 s, past the colour key at 1 and exactly on the label key.
    r.ticks(60);
    EXPECT_EQ(r.target->modulate, Color(0, 0, 1, 1));
    EXPECT_EQ(r.target->label, "busy");
}

TEST(AnimationPlayer, BrokenTracksAreReportedOnceAndTheRestPlays) {
    // Three tracks fail in different ways: a string for a number, a node that is not there and an
    // unknown property. The fourth is valid and comes last, so it works only if the others are
    // skipped one by one.
    Rig r(R"({"a": {"length": 0.5, "loop": true, "tracks": [
        {"type": "value", "path": "Target", "property": "level", "keys": [{"time": 0, "value": "high"}]},
        {"type": "value", "path": "Nobody", "property": "level", "keys": [{"time": 0, "value": 1.0}]},
        {"type": "value", "path": "Target", "property": "no_prop", "keys": [{"time": 0, "value": 1.0}]},
        {"type": "value", "path": "Target", "property": "count", "keys": [{"time": 0, "value": 7}]}]},
      "b": {"length": 0.5, "tracks": []}})");
    LogCapture cap;
    // Each pass plays 40 ticks, which wraps the 0.5 s loop once, and the switch to "b" makes the
    // next play a new start. A count of one shows that neither a wrap nor a replay repeats the
    // message.
    for (int i = 0; i < 3; ++i) {
        r.player->play("a");
        r.ticks(40);
        r.player->play("b");
    }
    EXPECT_EQ(cap.count("animation 'a' track 0"), 1u);
    EXPECT_EQ(cap.count("no node 'Nobody'"), 1u);
    EXPECT_EQ(cap.count("no_prop"), 1u);
    EXPECT_EQ(r.target->count, 7);
    EXPECT_EQ(r.target->level, 0.0);
}

TEST(AnimationPlayer, AudioTracksStartTheSoundPlayer) {
    Rig r(R"({"a": {"length": 1.0, "tracks": [
        {"type": "audio", "path": "Sound", "keys": [
          {"time": 0.2, "stream": "sounds/step.wav"}, {"time": 0.6, "start": 0.25}]}]}})");
    // The node joins after set_animations ran, so its path has to be found later than that.
    auto* sound = r.scene->make_child<SoundProbe>("Sound");
    r.player->play("a");
    r.ticks(60);
    EXPECT_EQ(sound->stream, "sounds/step.wav");
    // The first key has no "start" and plays from 0.0. The second names no stream, so it plays at
    // 0.25 with the stream set before.
    EXPECT_EQ(sound->plays, (std::vector<double>{0.0, 0.25}));
}

TEST(AnimationPlayer, BlendFadesFromTheValuesAtTheSwitch) {
    Rig r(R"({"low": {"length": 1, "loop": true, "tracks": [
        {"type": "value", "path": "Target", "property": "level", "keys": [{"time": 0, "value": 0.0}]}]},
      "high": {"length": 1, "loop": true, "tracks": [
        {"type": "value", "path": "Target", "property": "level", "keys": [{"time": 0, "value": 10.0}]}]}})");
    r.player->play("low");
    r.ticks(5);
    // The second argument is the blend time in seconds. Both tracks are constant, so the level
    // shows the blend weight alone: 15 of 30 ticks give half way from 0 to 10, and after 30 the
    // new value holds fully.
    r.player->play("high", 0.5);
    r.ticks(15);
    EXPECT_NEAR(r.target->level, 5.0, 1e-9);
    r.ticks(15);
    EXPECT_NEAR(r.target->level, 10.0, 1e-9);
}

// The scene is put together outside the tree, so the reset pose and autoplay run only when
// add_child makes the player ready, with everything already set.
TEST(AnimationPlayer, ResetPoseThenAutoplayWhenReady) {
    SceneTree tree;
    auto scene = std::make_unique<Node2D>();
    scene->set_name("Scene");
    auto* target = scene->make_child<AnimProbe>("Target");
    // A value unlike both the default and the pose, which shows that RESET really overwrites it.
    target->level = 42;
    auto* player = scene->make_child<AnimationPlayer>();
    player->set_animations(json_dict(R"({
        "RESET": {"length": 0, "tracks": [
          {"type": "value", "path": "Target", "property": "level", "keys": [{"time": 0, "value": 3.0}]},
          {"type": "value", "path": "Target", "property": "flag", "keys": [{"time": 0, "value": true}]}]},
        "go": {"length": 1, "tracks": [
          {"type": "method", "path": "Target", "keys": [{"time": 0, "method": "hit", "args": ["go"]}]}]}})"));
    player->autoplay = "go";
    // Ownership moves to the root, but the nodes stay where they are, so the two pointers remain
    // valid. The checks that follow run before any tick.
    tree.root()->add_child(std::move(scene));
    EXPECT_EQ(target->level, 3.0);
    EXPECT_TRUE(target->flag);
    EXPECT_EQ(player->get_current_animation(), "go");
    tree.step(1);
    EXPECT_EQ(target->calls, (Strings{"hit:go"}));
}

// ---- processing -----------------------------------------------------------------------------

TEST(AnimationPlayer, FollowsPauseModeAndTheInternalSwitch) {
    Rig r;
    r.player->play("walk");
    r.ticks(6);
    const double at = r.player->get_current_animation_position();
    r.tree.set_pause(true);
    r.ticks(30);
    EXPECT_DOUBLE_EQ(r.player->get_current_animation_position(), at);
    // The tree is still paused here. Only the player's own mode lets it move, and 6 ticks add 0.1
    // s.
    r.player->set_pause_mode(PauseMode::Process);
    r.ticks(6);
    EXPECT_NEAR(r.player->get_current_animation_position(), at + 0.1, 1e-9);
    r.tree.set_pause(false);

    // An object that suspends the node switches internal processing off; play leaves it off.
    r.player->set_process_internal(false);
    // A new animation starts at 0.0 even while the switch is off. It would move on in the next 30
    // ticks if play turned processing back on.
    r.player->play("spin");
    r.ticks(30);
    EXPECT_DOUBLE_EQ(r.player->get_current_animation_position(), 0.0);
    r.player->set_process_internal(true);
    r.ticks(30);
    EXPECT_NEAR(r.player->get_current_animation_position(), 0.5, 1e-9);

    r.player->process_mode = AnimProcessMode::Physics;  // advanced by the fixed-rate step instead
    // Six ticks must add 0.1 s once. If the idle step still advanced the player as well, the
    // result would be 0.7.
    r.ticks(6);
    EXPECT_NEAR(r.player->get_current_animation_position(), 0.6, 1e-9);
}

// ---- content --------------------------------------------------------------------------------

TEST(AnimationPlayer, MalformedAnimationsAreSkippedWithOneLineEach) {
    // Pairs of an animation name and a body with one defect. The name is what the log check at the
    // end searches for.
    const char* bad[][2] = {
        {"no_length", R"({"tracks": []})"},
        {"negative_time",
         R"({"length": 1, "tracks": [{"type": "method", "path": ".", "keys": [{"time": -1, "method": "x"}]}]})"},
        {"bad_type", R"({"length": 1, "tracks": [{"type": "bezier", "keys": []}]})"},
        {"keys_not_array", R"({"length": 1, "tracks": [{"type": "value", "property": "level", "keys": 3}]})"},
        {"bad_interp",
         R"({"length": 1, "tracks": [{"type": "value", "property": "level", "interp": "smooth", "keys": []}]})"},
        {"loop_not_bool", R"({"length": 1, "loop": "yes"})"},
        {"no_property", R"({"length": 1, "tracks": [{"type": "value", "keys": []}]})"},
        {"huge_length", R"({"length": 1e300})"},
        {"not_object", R"(5)"},
    };
    std::string text = "{";
    // The comma after every entry is valid JSON only because the "good" entry is appended last.
    for (auto& b : bad) text += std::string("\"") + b[0] + "\": " + b[1] + ",";
    text += R"("good": {"length": 1}})";
    LogCapture cap;
    auto lib = AnimationLibrary::from_dict(json_dict(text), "test");
    // Stops the test here on a wrong size, since the next line reads the first element.
    ASSERT_EQ(lib->list().size(), 1u);
    EXPECT_EQ(lib->list()[0]->name, "good");
    // The quotes around the name are part of the search text, and exactly one line per bad
    // animation is accepted.
    for (auto& b : bad) EXPECT_EQ(cap.count(std::string("animation '") + b[0] + "'"), 1u) << b[0];
}

// Gives a test its own empty content directory under the system's temporary path, and restores the
// previous one afterwards.
class ContentDir : public ::testing::Test {
protected:
    // Remembers the old directory before replacing it, and empties the library cache last, so that
    // a library cached by an earlier test cannot answer for a file written here.
    void SetUp() override {
        saved_ = content_dir();
        dir_ = std::filesystem::temp_directory_path() /
               ("mirdolan-anim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "anims");
        set_content_dir(dir_.string());
        AnimationLibrary::clear_cache();
    }
    // The cache is emptied again because it may hold libraries read from the temporary directory,
    // which is about to be deleted.
    void TearDown() override {
        set_content_dir(saved_);
        AnimationLibrary::clear_cache();
        std::filesystem::remove_all(dir_);
    }
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the next load. The parent folder must exist already; SetUp makes only "anims".
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
    std::filesystem::path dir_;
    std::string saved_;
};

TEST_F(ContentDir, LibraryFilesAreSharedAndInlineAnimationsOverrideThem) {
    // "walk" is 2 s long here and 1 s in the inline set, so the length tells which of the two is
    // used.
    write("anims/Lib.json", R"({"idle": {"length": 1, "loop": true}, "walk": {"length": 2}})");
    write("anims/Broken.json", R"({"idle": )");
    Rig r;
    r.player->set_library("Lib");
    EXPECT_TRUE(r.player->has_animation("idle"));
    EXPECT_TRUE(r.player->has_animation("spin"));                    // inline ones stay
    EXPECT_DOUBLE_EQ(r.player->get_animation("walk")->length, 1.0);  // the inline "walk" wins
    // Compares the returned pointers: a second load must hand out the same object, not an equal
    // copy.
    EXPECT_EQ(AnimationLibrary::load("Lib"), AnimationLibrary::load("Lib"));

    LogCapture cap;
    // Two failed loads but one log line: the failure is remembered too, and asking again does not
    // report it again.
    EXPECT_EQ(AnimationLibrary::load("Broken"), nullptr);
    EXPECT_EQ(AnimationLibrary::load("Broken"), nullptr);
    EXPECT_EQ(cap.count("animation library 'Broken'"), 1u);
    // A name with path parts is rejected as a name, with a message that differs from the one for a
    // broken file.
    EXPECT_EQ(AnimationLibrary::load("../../etc/passwd"), nullptr);
    EXPECT_TRUE(cap.contains("not a valid name"));
    EXPECT_EQ(AnimationLibrary::load("Missing"), nullptr);
}

}  // namespace
