#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "probe.h"

using namespace mir;
using test::Probe;

namespace {

// Ticks until the count changes, returning how many ticks it took (or -1 after `limit`).
int ticks_until(SceneTree& tree, const int& counter, int limit = 1000) {
    int start = counter;
    for (int i = 1; i <= limit; ++i) {
        tree.tick();
        if (counter != start) return i;
    }
    return -1;
}

TEST(TimerNode, OneShotRepeatingRestartAndChangedWaitTime) {
    SceneTree tree;
    auto* t = tree.root()->make_child<Timer>();
    int fired = 0;
    t->connect("timeout", Callable([&](const Args&) { ++fired; }));
    t->wait_time = 0.5;
    t->one_shot = true;
    t->start();
    EXPECT_EQ(ticks_until(tree, fired), 30);
    EXPECT_TRUE(t->is_stopped());
    EXPECT_EQ(ticks_until(tree, fired, 100), -1);  // one shot

    t->one_shot = false;
    t->start(0.25);
    EXPECT_EQ(ticks_until(tree, fired), 15);
    t->wait_time = 1.0;  // applies from the next start or repeat
    EXPECT_EQ(ticks_until(tree, fired), 15);
    EXPECT_EQ(ticks_until(tree, fired), 60);
    tree.step(10);
    t->start();  // restart from full time
    EXPECT_NEAR(t->get_time_left(), 1.0, 1e-9);
    t->stop();
    EXPECT_EQ(ticks_until(tree, fired, 120), -1);
}

// Both kinds count whole ticks: d seconds fire on the tick nearest d x 60, at least one, and a
// tree timer and a Timer node started together fire on the same tick.
TEST(TimerNode, TreeTimerAndNodeFireOnTheNearestTick) {
    const struct {
        double seconds;
        int tick;
    } cases[] = {{0.1, 6}, {0.5, 30}, {1.0, 60}, {0.05, 3}, {0.026, 2}, {0.001, 1}, {0, 1}, {-3, 1}, {2.5, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        SceneTree tree;
        auto* node = tree.root()->make_child<Timer>();
        node->one_shot = true;
        int node_tick = 0, tree_tick = 0;
        node->connect("timeout", Callable([&](const Args&) { node_tick = int(tree.frame()) + 1; }));
        tree.create_timer(c.seconds)->connect("timeout",
                                              Callable([&](const Args&) { tree_tick = int(tree.frame()) + 1; }));
        node->start(c.seconds > 0 ? c.seconds : 0.0001);
        tree.step(200);
        EXPECT_EQ(tree_tick, c.tick);
        if (c.seconds > 0) {
            EXPECT_EQ(node_tick, c.tick);
        }
    }
}

TEST(TimerNode, PausedFlagAndTreePause) {
    SceneTree tree;
    auto* t = tree.root()->make_child<Timer>();
    int fired = 0;
    t->connect("timeout", Callable([&](const Args&) { ++fired; }));
    t->start(0.1);  // 6 ticks
    t->paused = true;
    tree.step(20);
    EXPECT_EQ(fired, 0);
    t->paused = false;
    tree.set_pause(true);
    tree.step(20);
    EXPECT_EQ(fired, 0);
    t->set_pause_mode(PauseMode::Process);
    EXPECT_EQ(ticks_until(tree, fired), 6);
}

// Starts a timer from its physics pass, once per arming.
class Starter : public Node {
public:
    Timer* timer = nullptr;
    bool armed = false;
    void physics_process(double) override {
        if (armed && timer) timer->start();
        armed = false;
    }
};

// The tree's passes leave stopped timers out of the nodes they visit: one started from another
// node's callback during a pass still counts that tick when its turn in the pass is still to
// come, from the first start and on a restart after it fired, in either counting stage.
TEST(TimerNode, StartedDuringAPassCountsInItsPlace) {
    const struct {
        bool starter_first;
        Timer::ProcessMode mode;
        int ticks;  // to the timeout, the tick of the start counted
    } cases[] = {{true, Timer::ProcessMode::Physics, 3},
                 {false, Timer::ProcessMode::Physics, 4},
                 {true, Timer::ProcessMode::Idle, 3},
                 {false, Timer::ProcessMode::Idle, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.starter_first << " " << int(c.mode));
        SceneTree tree;
        Starter* first = nullptr;
        if (c.starter_first) first = tree.root()->make_child<Starter>();
        auto* t = tree.root()->make_child<Timer>();
        Starter* starter = first ? first : tree.root()->make_child<Starter>();
        starter->set_physics_process(true);
        starter->timer = t;
        t->one_shot = true;
        t->wait_time = 0.05;  // 3 ticks
        t->process_mode = c.mode;
        int fired = 0;
        t->connect("timeout", Callable([&](const Args&) { ++fired; }));
        tree.step(5);
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            starter->armed = true;
            EXPECT_EQ(ticks_until(tree, fired, 20), c.ticks);
            tree.step(round);  // a rebuild of the tree's lists in between, or none
            if (round == 1) tree.root()->make_child<Node>();
        }
    }
}

TEST(TreeTimer, RunsWhilePausedOnlyWhenAsked) {
    SceneTree tree;
    tree.set_pause(true);
    int a = 0, b = 0;
    tree.create_timer(0.1, true)->connect("timeout", Callable([&](const Args&) { ++a; }));
    tree.create_timer(0.1, false)->connect("timeout", Callable([&](const Args&) { ++b; }));
    tree.step(10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    tree.set_pause(false);
    tree.step(10);
    EXPECT_EQ(b, 1);
    tree.step(30);
    EXPECT_EQ(a, 1);  // one shot
}

TEST(Waits, DieWithTheirOwnerAndNeverRunTwice) {
    SceneTree tree;
    Probe* p = tree.root()->add(std::make_unique<Probe>("P"));
    int frames = 0, secs = 0, sig = 0;
    p->wait_frames(2, [&] { ++frames; });
    p->wait_seconds(0.05, [&] { ++secs; });  // 3 ticks
    p->wait_signal(p, "poked", [&](const Args&) { ++sig; });
    tree.tick();
    EXPECT_EQ(frames, 0);
    tree.tick();
    EXPECT_EQ(frames, 1);
    tree.tick();
    EXPECT_EQ(secs, 1);
    p->emit("poked");
    p->emit("poked");
    EXPECT_EQ(sig, 1);
    tree.step(10);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(secs, 1);

    int late = 0;
    p->wait_frames(1, [&] { ++late; });
    p->wait_seconds(0.01, [&] { ++late; });
    p->queue_free();
    tree.step(5);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(tree.pending_waits(), 0u);
}

TEST(Waits, PausedOwnerHoldsItsTimedWait) {
    SceneTree tree;
    Probe* p = tree.root()->add(std::make_unique<Probe>("P"));
    int n = 0, m = 0;
    p->wait_seconds(0.05, [&] { ++n; });
    p->wait_seconds(
        0.05, [&] { ++m; }, true);
    tree.set_pause(true);
    tree.step(10);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(m, 1);
    tree.set_pause(false);
    tree.step(3);
    EXPECT_EQ(n, 1);
}

TEST(NodeRefs, ReadNullOnceFreed) {
    SceneTree tree;
    Node* n = tree.root()->make_child<Node>("N");
    NodeRef r(n);
    Value v(n);
    EXPECT_EQ(r.get(), n);
    EXPECT_TRUE(v.truthy());
    n->queue_free();
    tree.tick();
    EXPECT_EQ(r.get(), nullptr);
    EXPECT_EQ(v.as_node(), nullptr);
    EXPECT_FALSE(v.truthy());
}

TEST(Signals, ChangesDuringEmitAreSafe) {
    SceneTree tree;
    Probe* src = tree.root()->add(std::make_unique<Probe>("S"));
    Probe* dst = tree.root()->add(std::make_unique<Probe>("D"));
    std::vector<std::string> log;
    src->connect("poked", Callable([&](const Args&) {
                     log.push_back("first");
                     src->connect("poked", Callable([&](const Args&) { log.push_back("added"); }));
                 }));
    src->connect("poked", Callable(dst, "note", {Value("bound")}));
    test::events().clear();
    src->emit("poked");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(test::events(), (std::vector<std::string>{"D:bound"}));
    // Connecting the same (node, method) twice is refused.
    EXPECT_FALSE(src->connect("poked", Callable(dst, "note", {Value("again")})));
    // A target freed before the emit is dropped.
    dst->queue_free();
    tree.tick();
    test::events().clear();
    log.clear();
    src->emit("poked");
    EXPECT_TRUE(test::events().empty());
    // The first handler, and the one it added on each of the two emits; the freed target is gone.
    EXPECT_EQ(src->connection_count("poked"), 3u);
}

TEST(Signals, OneShotDeferredAndSelfFreeingHandler) {
    SceneTree tree;
    Probe* src = tree.root()->add(std::make_unique<Probe>("S"));
    int once = 0, deferred = 0;
    src->connect("poked", Callable([&](const Args&) { ++once; }), CONNECT_ONESHOT);
    src->connect("poked", Callable([&](const Args&) { ++deferred; }), CONNECT_DEFERRED);
    src->emit("poked");
    src->emit("poked");
    EXPECT_EQ(once, 1);
    EXPECT_EQ(deferred, 0);
    tree.flush_deferred();
    EXPECT_EQ(deferred, 2);

    // A handler that frees the emitter outright must not crash the emit loop.
    auto owned = std::make_unique<Probe>("X");
    Probe* x = owned.get();
    int after = 0;
    x->connect("poked", Callable([&](const Args&) { owned.reset(); }));
    x->connect("poked", Callable([&](const Args&) { ++after; }));
    x->emit("poked");
    EXPECT_EQ(after, 0);
}

}  // namespace
