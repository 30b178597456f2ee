/*
 * Checks the easing curves as plain functions first and then the Tween node that applies them to
 * properties, methods and callbacks. The node tests register moves, call start, step the tree by
 * 1/60 s ticks and compare the target's values with the log of started, completed and
 * all-completed signals. Registering a move changes nothing until start is called, and a move with
 * an empty start value reads the target when its delay is over. Later tests cover moves that are
 * stopped, removed, paused, restarted from a handler or left without a target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "anim_probe.h"
#include "engine/anim/easing.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

using namespace mir;
using test::AnimProbe;

namespace {

using Strings = std::vector<std::string>;

// ---- curves ---------------------------------------------------------------------------------

TEST(Easing, CurvesMatchKnownValues) {
    struct Case {
        Trans trans;
        Ease ease;
        double t, want;
    };
    // The overshoot amount in the Back curve t * t * ((s + 1) * t - s). The expected Back values
    // below are written out with it.
    const double kS = 1.70158;
    // Ease modes derive from the In curve. Out mirrors it: Quad at 0.5 gives 1 - 0.25 = 0.75.
    // InOut at 0.25 is half of In at 0.5, so 0.125. OutIn runs Out in the first half and In in the
    // second: at 0.25 it is 0.75 / 2 = 0.375, at 0.75 it is 0.5 + 0.25 / 2 = 0.625.
    const Case cases[] = {
        {Trans::Linear, Ease::InOut, 0.25, 0.25},
        {Trans::Sine, Ease::In, 0.5, 1.0 - std::sqrt(0.5)},
        {Trans::Sine, Ease::Out, 0.5, std::sqrt(0.5)},
        {Trans::Sine, Ease::InOut, 0.25, (1.0 - std::sqrt(0.5)) / 2.0},
        {Trans::Sine, Ease::InOut, 0.5, 0.5},
        {Trans::Quad, Ease::In, 0.5, 0.25},
        {Trans::Quad, Ease::Out, 0.5, 0.75},
        {Trans::Quad, Ease::InOut, 0.25, 0.125},
        {Trans::Quad, Ease::OutIn, 0.25, 0.375},
        {Trans::Quad, Ease::OutIn, 0.75, 0.625},
        {Trans::Cubic, Ease::In, 0.5, 0.125},
        {Trans::Quart, Ease::In, 0.5, 0.0625},
        {Trans::Quint, Ease::Out, 0.5, 1.0 - 0.03125},
        {Trans::Expo, Ease::In, 0.5, 0.03125},
        {Trans::Expo, Ease::Out, 0.5, 0.96875},
        {Trans::Circ, Ease::In, 0.5, 1.0 - std::sqrt(0.75)},
        // Back overshoots: below 0 going in, above 1 coming out.
        {Trans::Back, Ease::In, 0.5, 0.25 * ((kS + 1) * 0.5 - kS)},
        {Trans::Back, Ease::Out, 0.5, 1.0 + (kS + 1) * -0.125 + kS * 0.25},
        {Trans::Back, Ease::InOut, 0.25, 0.125 * ((kS * 1.525 + 1) * 0.5 - kS * 1.525)},
        // Elastic with period 0.3: at t = 0.5 the sine term is exactly 1/2.
        {Trans::Elastic, Ease::In, 0.5, -0.015625},
        {Trans::Elastic, Ease::Out, 0.5, 1.015625},
        {Trans::Bounce, Ease::Out, 0.5, 0.765625},
        {Trans::Bounce, Ease::In, 0.5, 0.234375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trans " << int(c.trans) << " ease " << int(c.ease) << " t " << c.t);
        EXPECT_NEAR(ease(c.trans, c.ease, c.t), c.want, 1e-9);
    }
    // Every curve starts at 0 and ends at 1, and NaN or out-of-range inputs clamp.
    for (int tr = 0; tr < kTransCount; ++tr)
        for (int e = 0; e < kEaseCount; ++e) {
            // Exact equality on purpose: a finished move must land on its target value. The bare
            // formula is not enough for every curve; Expo In would give 2^-10 at t = 0, not 0.
            EXPECT_EQ(ease(Trans(tr), Ease(e), 0.0), 0.0);
            EXPECT_EQ(ease(Trans(tr), Ease(e), 1.0), 1.0);
            EXPECT_EQ(ease(Trans(tr), Ease(e), 2.0), 1.0);
            EXPECT_EQ(ease(Trans(tr), Ease(e), std::nan("")), 0.0);
        }
}

// ---- tween node -----------------------------------------------------------------------------

struct Rig {
    SceneTree tree;
    Node2D* scene = nullptr;
    AnimProbe* target = nullptr;
    Tween* tween = nullptr;
    // Signals in the order they came. The second signal argument names the property, so two
    // targets moving "level" write the same text.
    Strings log;

    // The callbacks capture this, so a Rig has to stay where it was built.
    Rig() {
        scene = tree.root()->make_child<Node2D>();
        scene->set_name("Scene");
        target = scene->make_child<AnimProbe>("Target");
        tween = scene->make_child<Tween>();
        tween->set_name("Tween");
        tween->connect("tween_started",
                       Callable([this](const Args& a) { log.push_back("started:" + a[1].as_string()); }));
        tween->connect("tween_completed",
                       Callable([this](const Args& a) { log.push_back("completed:" + a[1].as_string()); }));
        tween->connect("tween_all_completed", Callable([this](const Args&) { log.push_back("all"); }));
    }
    void ticks(int n) { tree.step(n); }
};

TEST(Tween, MovesAfterStartAndDelayAndReportsCompletion) {
    Rig r;
    // Runs from 0.5 s to 1.5 s: the delay comes before the duration and is not part of it.
    ASSERT_TRUE(r.tween->interpolate_property(r.target, "level", 0.0, 10.0, 1.0, Trans::Linear, Ease::InOut, 0.5));
    ASSERT_TRUE(r.tween->interpolate_property(r.target, "position", Vector2(0, 0), Vector2(10, 20), 0.5));
    r.ticks(10);
    EXPECT_EQ(r.target->get_position(), Vector2(0, 0)) << "nothing moves before start";
    EXPECT_FALSE(r.tween->is_active());
    r.tween->start();
    EXPECT_TRUE(r.tween->is_active());
    r.ticks(15);  // 0.25 s
    EXPECT_NEAR(r.target->get_position().y, 10.0, 1e-9);
    EXPECT_EQ(r.target->level, 0.0) << "still in its delay";
    r.ticks(15);  // 0.5 s
    EXPECT_EQ(r.target->get_position(), Vector2(10, 20));
    r.ticks(30);  // 1.0 s: half way
    EXPECT_NEAR(r.target->level, 5.0, 1e-9);
    r.ticks(30);
    EXPECT_EQ(r.target->level, 10.0);
    EXPECT_FALSE(r.tween->is_active());
    // At 0.5 s the delay of level and the move of position end in the same tick. The level was
    // registered first, so its start is logged before the completion of position. "all" waits for
    // the last move.
    EXPECT_EQ(r.log, (Strings{"started:position", "started:level", "completed:position", "completed:level", "all"}));
    r.ticks(60);
    EXPECT_EQ(r.log.size(), 5u) << "reports come once";
}

TEST(Tween, FromTheCurrentValueContinuesWhereARestartedMoveWas) {
    // The circle-wipe pattern: each request stops everything and restarts from the current value.
    Rig r;
    r.target->level = 1.0;
    // Stops the old move first, since it would otherwise go on writing the same property. The
    // empty Value stands for "start from the current value".
    auto request = [&](double to) {
        r.tween->stop_all();
        r.tween->interpolate_property(r.target, "level", Value(), to, 1.0, Trans::Sine, Ease::InOut);
        r.tween->start();
    };
    request(0.0);
    r.ticks(30);
    EXPECT_NEAR(r.target->level, 0.5, 1e-9);
    request(1.0);
    r.ticks(1);
    // One tick of a slow sine start moves the level by about 0.0003, which the tolerance of 0.001
    // lets through. A jump to 1.0 or 0.0 would fail.
    EXPECT_NEAR(r.target->level, 0.5, 1e-3) << "no jump back to the first move's start";
    r.ticks(59);
    EXPECT_NEAR(r.target->level, 1.0, 1e-12);
    EXPECT_EQ(r.log, (Strings{"started:level", "started:level", "completed:level", "all"}))
        << "the stopped move never completes";

    // From the current value read when the delay ends, not when it was asked for.
    r.log.clear();
    // The level is changed to 2.0 during the delay. 45 ticks are 0.75 s, so the 0.5 s move is half
    // done, and 2.0 to 3.0 gives 2.5. Reading the start value at registration would give 2.0.
    r.tween->interpolate_property(r.target, "level", Value(), 3.0, 0.5, Trans::Linear, Ease::In, 0.5);
    r.tween->start();
    r.ticks(10);
    r.target->level = 2.0;
    r.ticks(35);  // 0.25 s into the move
    EXPECT_NEAR(r.target->level, 2.5, 1e-9);
}

TEST(Tween, StopAllRemoveAndFreedTargets) {
    Rig r;
    auto* other = r.scene->make_child<AnimProbe>("Other");
    r.tween->interpolate_property(r.target, "level", 0.0, 1.0, 1.0);
    r.tween->interpolate_property(r.target, "count", 0, 100, 1.0);
    r.tween->interpolate_property(other, "level", 0.0, 1.0, 1.0);
    r.tween->start();
    r.ticks(6);
    // Returns whether something was removed, so the second call for the same property is false.
    // The other move on this target, "count", goes on.
    EXPECT_TRUE(r.tween->remove(r.target, "level"));
    EXPECT_FALSE(r.tween->remove(r.target, "level"));
    const double held = r.target->level;
    // Frees a target in the middle of its move. That move has to vanish without a completion, and
    // it must not hold back the "all" signal, which comes once "count" is done.
    other->queue_free();
    r.ticks(60);
    EXPECT_EQ(r.target->level, held) << "a removed interpolation stays where it was";
    EXPECT_EQ(r.target->count, 100);
    EXPECT_EQ(r.log, (Strings{"started:level", "started:count", "started:level", "completed:count", "all"}));

    r.log.clear();
    r.tween->interpolate_property(r.target, "level", 0.0, 1.0, 1.0);
    r.tween->start();
    r.ticks(6);
    // Stopping reports neither a completion nor "all"; the 60 further ticks would show a late one.
    r.tween->stop_all();
    EXPECT_FALSE(r.tween->is_active());
    r.ticks(60);
    EXPECT_EQ(r.log, (Strings{"started:level"}));
}

TEST(Tween, ZeroLengthCompletesOnceAndItsRestartWaitsForTheNextFrame) {
    // A swing with a zero duration restarts its tween toward the opposite side on each completion.
    Rig r;
    int completions = 0;
    double side = 45;
    // Registers and starts a new move from inside the completion signal, so the tween must cope
    // with its list changing there. The new move may only run in the next tick: taken in the same
    // one, zero-length moves would restart each other without end.
    r.tween->connect("tween_all_completed", Callable([&](const Args&) {
                         ++completions;
                         side = -side;
                         r.tween->interpolate_property(r.target, "level", Value(), side, 0.0, Trans::Sine, Ease::InOut);
                         r.tween->start();
                     }));
    r.tween->interpolate_property(r.target, "level", -45.0, 45.0, 0.0, Trans::Sine, Ease::InOut);
    r.tween->start();
    r.ticks(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(r.target->level, 45.0);
    r.ticks(3);
    // One completion per tick. The level goes 45, -45, 45, -45 over the four ticks, and the tween
    // is still active because the last handler has queued the next move.
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(r.target->level, -45.0);
    EXPECT_TRUE(r.tween->is_active());
}

TEST(Tween, FollowsPauseModes) {
    Rig r;
    r.tween->interpolate_property(r.target, "level", 0.0, 1.0, 1.0);
    r.tween->start();
    // The pause comes after start, so the move is already active and must simply stand still.
    r.tree.set_pause(true);
    r.ticks(30);
    EXPECT_EQ(r.target->level, 0.0);
    r.tween->set_pause_mode(PauseMode::Process);  // a pause menu's tween
    // Still paused, but the tween's own mode lets it run: 30 ticks are half of the 1 s move. The
    // 30 paused ticks before do not count.
    r.ticks(30);
    EXPECT_NEAR(r.target->level, 0.5, 1e-9);
    r.tween->set_process_internal(false);  // suspended by its owner
    r.ticks(30);
    EXPECT_NEAR(r.target->level, 0.5, 1e-9);
}

TEST(Tween, KindsOfTargets) {
    Rig r;
    // Rotation in degrees goes through the node's rotation setter (a body hands it to physics).
    r.tween->interpolate_property(r.target, "rotation_degrees", 0.0, 90.0, 0.5, Trans::Back, Ease::Out);
    r.tween->interpolate_property(r.target, "modulate", Color(1, 1, 1, 1), Color(0, 0, 0, 0), 0.5);
    // Moves one component only; x must still be 1.0 at the end. Elastic overshoots on the way but
    // has to land on 1.1.
    r.tween->interpolate_property(r.target, "scale:y", 1.0, 1.1, 0.5, Trans::Elastic, Ease::Out);
    // Passes each value to a method instead of a property. It drives the level, so 1.0 after half
    // the time shows that the calls arrive.
    r.tween->interpolate_method(r.target, "set_level", 0.0, 2.0, 0.5);
    // Due at 0.25 s, which is tick 15. The count is checked there and again at tick 30, since it
    // must fire once and not on every later tick.
    r.tween->interpolate_callback(r.target, 0.25, "hit", {"cb"});
    r.tween->start();
    r.ticks(15);
    EXPECT_GT(r.target->rotations_seen, 0);
    EXPECT_NEAR(r.target->modulate.a, 0.5, 1e-6);
    EXPECT_NEAR(r.target->level, 1.0, 1e-9);
    EXPECT_EQ(std::count(r.target->calls.begin(), r.target->calls.end(), "hit:cb"), 1);
    r.ticks(15);
    EXPECT_NEAR(r.target->get_rotation_degrees(), 90.0, 1e-9);
    EXPECT_NEAR(r.target->get_scale().y, 1.1, 1e-9);
    EXPECT_EQ(r.target->get_scale().x, 1.0);
    EXPECT_EQ(r.target->modulate, Color(0, 0, 0, 0));
    EXPECT_EQ(r.target->level, 2.0);
    EXPECT_EQ(std::count(r.target->calls.begin(), r.target->calls.end(), "hit:cb"), 1);

    // By name, as scripts and animation method tracks call it (target as a node path).
    r.log.clear();
    // The path is relative to the tween, so "../Target" is its sibling. The curve and ease are
    // passed as integers, and the empty start value takes the current position, with x going to 8.
    EXPECT_EQ(r.tween->call("interpolate_property", {"../Target", "position", Value(), Vector2(8, 0), 0.5,
                                                     int64_t(Trans::Sine), int64_t(Ease::Out)}),
              Value(true));
    r.tween->call("start", {});
    r.ticks(30);
    EXPECT_EQ(r.target->get_position(), Vector2(8, 0));

    LogCapture cap;
    // Five refusals: an unknown property, a string type that cannot be interpolated, a negative
    // duration, a null target and an unknown method. Each returns false and writes one line with
    // the tween's name, hence the count of 5.
    EXPECT_FALSE(r.tween->interpolate_property(r.target, "no_such", 0.0, 1.0, 1.0));
    EXPECT_FALSE(r.tween->interpolate_property(r.target, "label", "a", "b", 1.0));
    EXPECT_FALSE(r.tween->interpolate_property(r.target, "level", 0.0, 1.0, -1.0));
    EXPECT_FALSE(r.tween->interpolate_property(nullptr, "level", 0.0, 1.0, 1.0));
    EXPECT_FALSE(r.tween->interpolate_method(r.target, "no_method", 0.0, 1.0, 1.0));
    EXPECT_EQ(cap.count("Tween 'Tween'"), 5u);
}

}  // namespace
