// The circle wipe: requests, delays, the tween over time and visibility.
#include <gtest/gtest.h>

#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "game/UI/Transition/Transition.h"

using namespace mir;
using game::Transition;

namespace {

struct Wipe {
    SceneTree tree;
    Transition* t = nullptr;
    explicit Wipe(bool start_closed = false) {
        auto root = SceneLibrary::get().instance("UI/Transition/Transition");
        t = dynamic_cast<Transition*>(root.get());
        t->start_closed = start_closed;
        tree.set_current_scene(std::move(root));
        tree.step(1);
    }
    void seconds(double s) { tree.step(int(s * 60 + 0.5)); }
};

TEST(Transition, EntryFollowsStartClosed) {
    Wipe open;
    EXPECT_FALSE(open.t->is_visible());
    EXPECT_EQ(open.t->state, "open");
    EXPECT_DOUBLE_EQ(open.t->circle_size, 1.05);
    Wipe closed(true);
    EXPECT_TRUE(closed.t->is_visible());
    EXPECT_EQ(closed.t->state, "close");
    EXPECT_DOUBLE_EQ(closed.t->circle_size, 0.0);
}

TEST(Transition, CloseThenOpenMidwayGrowsBackFromWhereItIs) {
    Wipe w;
    w.t->close(1.0);
    EXPECT_TRUE(w.t->is_visible());
    w.seconds(0.5);
    double mid = w.t->circle_size;
    EXPECT_GT(mid, 0.2);
    EXPECT_LT(mid, 0.85);
    w.t->open(1.0);
    w.tree.step(1);
    EXPECT_GE(w.t->circle_size, mid);  // continues from the current size, no jump
    EXPECT_TRUE(w.t->is_visible());
    w.seconds(1.1);
    EXPECT_NEAR(w.t->circle_size, 1.05, 1e-9);
    EXPECT_FALSE(w.t->is_visible());
}

TEST(Transition, DelayedRequestsQueueAndTheLastWins) {
    Wipe w;
    w.t->open(1.0, 0.25);  // already open: stays hidden throughout
    EXPECT_EQ(w.t->state, "open");
    w.seconds(1.5);
    EXPECT_FALSE(w.t->is_visible());
    EXPECT_DOUBLE_EQ(w.t->circle_size, 1.05);

    w.t->close(0.5, 0.25);
    EXPECT_TRUE(w.t->is_visible());  // shown before the delay
    w.seconds(0.1);
    w.t->close(2.0, 0.25);  // restarts the timer with its own duration
    EXPECT_EQ(w.t->queue, "close");
    EXPECT_DOUBLE_EQ(w.t->queue_param, 2.0);
    w.seconds(0.2);
    EXPECT_DOUBLE_EQ(w.t->circle_size, 1.05);  // first delay would have ended: nothing ran
    w.seconds(1.0);
    EXPECT_GT(w.t->circle_size, 0.3);  // a two-second close, not a half-second one
    w.seconds(1.2);
    EXPECT_NEAR(w.t->circle_size, 0.0, 1e-9);
    EXPECT_TRUE(w.t->is_visible());
}

TEST(Transition, CloseWithinOpensDelayDoesNotReopen) {
    Wipe w(true);
    w.t->open(1.0, 0.25);
    w.seconds(0.1);
    w.t->close(1.0);
    w.seconds(2.0);
    EXPECT_EQ(w.t->state, "close");
    EXPECT_NEAR(w.t->circle_size, 0.0, 1e-9);
    EXPECT_TRUE(w.t->is_visible());
}

}  // namespace
