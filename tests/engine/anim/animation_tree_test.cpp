/*
 * Checks AnimationTree, a state machine that drives an AnimationPlayer in the same scene. A Rig
 * builds both nodes from JSON, and the tests then call travel or start, step the tree by 1/60 s
 * ticks and compare the current state, the animation playing and the animations started so far.
 * Immediate hops show in the same call, while "at_end" hops need enough ticks for the running
 * animation to end or wrap, so many checks sit one tick before and one tick after that moment.
 */
#include <gtest/gtest.h>

#include "anim_probe.h"
#include "anim_test_util.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

using namespace mir;
using test::json_dict;

namespace {

// Walker-style machine: "Flat" hands over to "Grow" at once, "Grow" leaves for "Walk" by itself
// when its animation ends, and "Spin" (looping) for "Idle" at the end of a loop.
const char* kAnims = R"({
  "idle": {"length": 1, "loop": true}, "walk": {"length": 1, "loop": true},
  "splat": {"length": 0.5}, "grow": {"length": 0.5}, "spin": {"length": 0.5, "loop": true},
  "jump": {"length": 0.5}, "land": {"length": 0.25}
})";
// A state is either a dictionary or just its animation's name. A transition without "switch" is
// taken at once. Those without "auto_advance" are followed only when a travel leads through them,
// which is why Idle does not drift to Jump by itself.
const char* kMachine = R"({
  "start": "Idle",
  "states": {"Idle": {"animation": "idle"}, "Walk": "walk", "Flat": "splat", "Grow": {"animation": "grow"},
             "Spin": "spin", "Jump": "jump", "Land": "land"},
  "transitions": [
    {"from": "Flat", "to": "Grow", "auto_advance": true},
    {"from": "Grow", "to": "Walk", "switch": "at_end", "auto_advance": true},
    {"from": "Spin", "to": "Idle", "switch": "at_end", "auto_advance": true},
    {"from": "Idle", "to": "Jump"},
    {"from": "Jump", "to": "Land", "switch": "at_end"},
    {"from": "Land", "to": "Walk", "switch": "at_end"}
  ]
})";

struct Rig {
    SceneTree tree;
    AnimationPlayer* player = nullptr;
    AnimationTree* sm = nullptr;
    std::vector<std::string> started;

    Rig() {
        auto scene = std::make_unique<Node2D>();
        scene->set_name("Scene");
        player = scene->make_child<AnimationPlayer>();
        player->set_name("AnimationPlayer");
        player->set_animations(json_dict(kAnims));
        // Connected before the scene enters the tree, because the start state plays "idle" during
        // add_child and that entry is expected in the list.
        player->connect("animation_started", Callable([this](const Args& a) { started.push_back(a[0].as_string()); }));
        sm = scene->make_child<AnimationTree>();
        sm->set_name("AnimationTree");
        sm->set_state_machine(json_dict(kMachine));
        tree.root()->add_child(std::move(scene));
    }
    void ticks(int n) { tree.step(n); }
    std::string state() const { return sm->get_current_node(); }
};

TEST(AnimationTree, StartsInItsStartStateWhenReady) {
    Rig r;
    EXPECT_EQ(r.state(), "Idle");
    EXPECT_EQ(r.player->get_current_animation(), "idle");
}

TEST(AnimationTree, TravelWithoutAPathSwitchesAtOnce) {
    Rig r;
    r.ticks(10);
    r.sm->travel("Spin");  // nothing leads from Idle to Spin
    EXPECT_EQ(r.state(), "Spin");
    EXPECT_EQ(r.player->get_current_animation(), "spin");
    EXPECT_EQ(r.player->get_current_animation_position(), 0.0);
    r.ticks(10);
    r.sm->travel("Spin");  // asked every frame: the animation runs on
    r.ticks(10);
    // 10 ticks before and 10 after the repeated travel. A restart would leave only 10/60 and add
    // another "spin" to the list.
    EXPECT_NEAR(r.player->get_current_animation_position(), 20.0 / 60, 1e-9);
    EXPECT_EQ(r.started, (std::vector<std::string>{"idle", "spin"}));

    r.sm->start("Land");
    EXPECT_EQ(r.state(), "Land");
    LogCapture cap;
    // An unknown target is logged and leaves the current state alone.
    r.sm->travel("Nowhere");
    EXPECT_TRUE(cap.contains("no state 'Nowhere'"));
    EXPECT_EQ(r.state(), "Land");
}

TEST(AnimationTree, LeavesAutoAdvanceStatesByItself) {
    Rig r;
    r.sm->travel("Flat");  // no path from Idle: at once, then straight on to Grow
    EXPECT_EQ(r.state(), "Grow");
    EXPECT_EQ(r.player->get_current_animation(), "grow");
    // "grow" lasts 30 ticks, so after 29 the machine must still be in Grow.
    r.ticks(29);
    EXPECT_EQ(r.state(), "Grow");
    r.ticks(1);  // grow (0.5 s) ends
    EXPECT_EQ(r.state(), "Walk");
    EXPECT_EQ(r.player->get_current_animation(), "walk");
    EXPECT_EQ(r.started, (std::vector<std::string>{"idle", "splat", "grow", "walk"}));

    // A looping state advances at the end of its loop.
    r.sm->start("Spin");
    r.ticks(29);
    EXPECT_EQ(r.state(), "Spin");
    r.ticks(1);
    EXPECT_EQ(r.state(), "Idle");
}

TEST(AnimationTree, TravelAlongAPathWaitsForAtEndHops) {
    Rig r;
    r.ticks(5);
    r.sm->travel("Walk");  // Idle -> Jump (immediate) -> Land (at end) -> Walk (at end)
    EXPECT_EQ(r.state(), "Jump");
    // The path lists what is still to come and leaves out Jump, the state already entered.
    EXPECT_EQ(r.sm->get_travel_path(), (Array{Value("Land"), Value("Walk")}));
    // "jump" takes 30 ticks and "land" 15, so each wait ends exactly on its hop.
    r.ticks(30);
    EXPECT_EQ(r.state(), "Land");
    r.ticks(15);
    EXPECT_EQ(r.state(), "Walk");
    EXPECT_TRUE(r.sm->get_travel_path().empty());

    // A new travel replaces a pending one; start ignores transitions.
    r.sm->start("Idle");
    // Enters Jump at once with Land pending. The later start must drop that hop, and 60 ticks are
    // twice what Jump would have needed to take it.
    r.sm->travel("Land");
    EXPECT_EQ(r.state(), "Jump");
    r.sm->start("Idle");
    EXPECT_EQ(r.state(), "Idle");
    r.ticks(60);
    EXPECT_EQ(r.state(), "Idle");
}

TEST(AnimationTree, AtEndHopOutOfALoopWaitsForTheNextWrap) {
    Rig r;
    r.sm->start("Spin");
    // This machine has the same hop out of Spin but without "auto_advance", so the state loops on
    // until a travel asks for Idle.
    r.sm->set_state_machine(json_dict(R"({
      "states": {"Spin": "spin", "Idle": "idle"},
      "transitions": [{"from": "Spin", "to": "Idle", "switch": "at_end"}]})"));
    r.sm->start("Spin");
    // The travel comes at tick 40, after the wrap at 30. The next wrap is at 60, so 19 more ticks
    // change nothing and one more switches.
    r.ticks(40);  // one wrap at 0.5 s went by with nothing to do
    r.sm->travel("Idle");
    EXPECT_EQ(r.state(), "Spin");
    r.ticks(19);
    EXPECT_EQ(r.state(), "Spin");
    r.ticks(1);
    EXPECT_EQ(r.state(), "Idle");
}

TEST(AnimationTree, ByNameAndBadData) {
    Rig r;
    r.sm->call("travel", {"Spin"});
    EXPECT_EQ(r.sm->call("get_current_node", {}).as_string(), "Spin");
    LogCapture cap;
    // Four separate defects in one machine: a state that is a number, an unknown target, an
    // unknown switch and an unknown start. Each has its own message, and the valid state B is
    // kept.
    r.sm->set_state_machine(json_dict(R"({"start": "Ghost", "states": {"A": 5, "B": "walk"},
        "transitions": [{"from": "B", "to": "Ghost"}, {"from": "B", "to": "B", "switch": "later"}]})"));
    EXPECT_TRUE(cap.contains("state 'A' must be"));
    EXPECT_TRUE(cap.contains("names an unknown state"));
    EXPECT_TRUE(cap.contains("unknown switch"));
    EXPECT_TRUE(cap.contains("start state 'Ghost'"));
    EXPECT_TRUE(r.sm->has_state("B"));
    EXPECT_EQ(r.state(), "") << "the old current state is gone";
}

}  // namespace
