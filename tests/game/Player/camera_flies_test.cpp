// The hero's camera and shakes, and the death flies the run state spawns at one coin.
#include <gtest/gtest.h>

#include "engine/scene/scene_file.h"
#include "game/Player/PlayerCamera.h"
#include "game/World/decors/animaux/Mouche_suiveuse.h"
#include "hero_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player;
using game::PlayerCamera;

namespace {
// Reads the camera through the hero on each call, so a test that loads another level does not keep
// a pointer into the old one.
class Camera : public HeroTest {
protected:
    PlayerCamera* cam() { return P->get_node_as<PlayerCamera>("Camera2D"); }
};
class Flies : public HeroTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first, since the next line already writes to global.
        HeroTest::SetUp();
        global->fly_scene = game::Global::kFlyScene;
    }
};
}  // namespace

TEST_F(Camera, IsCurrentAndEasesUpAndBack) {
    level();
    ASSERT_NE(cam(), nullptr);
    EXPECT_TRUE(cam()->is_current());
    P->move_camera_up_and_zoom(1.5, 100);
    EXPECT_TRUE(cam()->moving);
    step(240);
    EXPECT_FALSE(cam()->moving);
    EXPECT_FALSE(cam()->zooming);
    EXPECT_EQ(cam()->get_position(), (Vector2{0, -100}));
    // The factor multiplies start_zoom, the zoom the camera began with.
    EXPECT_EQ(cam()->zoom, cam()->start_zoom * 1.5);
    // A second zone moves up again from where the view is; the reset goes to the origin.
    P->move_camera_up_and_zoom(1.5, 50);
    // The view already stands at -100, so another 50 px up ends at -150.
    step(240);
    EXPECT_EQ(cam()->get_position(), (Vector2{0, -150}));
    P->reset_camera_position_and_zoom();
    step(240);
    EXPECT_EQ(cam()->get_position(), (Vector2{0, 0}));
    EXPECT_EQ(cam()->zoom, cam()->start_zoom);
}

TEST_F(Camera, ZoomOutsideTheBoundsChangesNothing) {
    level();
    Vector2 start = cam()->zoom;
    // The bounds apply to the resulting zoom, not to the factor. Dividing 0.2 and 4.0 by the
    // starting zoom gives the factors that land on the bounds, and 0.01 more or less puts them
    // just outside. The 80 px move is refused along with the zoom.
    for (double f : {0.2 / start.x - 0.01, 4.0 / start.x + 0.01}) {
        P->move_camera_up_and_zoom(f, 80);
        EXPECT_FALSE(cam()->moving);
        step(30);
        EXPECT_EQ(cam()->zoom, start);
        EXPECT_EQ(cam()->get_position(), (Vector2{0, 0}));
    }
}

TEST_F(Camera, ShakesFadeAndRestart) {
    level();
    P->apply_mini_shake();
    EXPECT_DOUBLE_EQ(P->shake_strength, 4.0);
    step(1);
    // The offset stays within the current strength, which was at most 4 during this frame.
    EXPECT_LE(std::abs(cam()->offset.x), 4.0);
    P->apply_shake();
    // A new shake replaces what is left of the old one: 20, not 20 plus the remainder of 4.
    EXPECT_DOUBLE_EQ(P->shake_strength, 20.0);
    int frames = step_until([&] { return P->shake_strength < 0.5; }, 100);
    // From 20 to below 0.5 is a factor of 40, and 43 frames fit a proportional fade of about 8
    // percent a frame.
    EXPECT_EQ(frames, 43);
    step_until([&] { return P->shake_strength < 1e-6; }, 2000);
    // Such a fade approaches zero slowly, so the strength is zeroed by hand to allow an exact
    // comparison of the offset.
    P->shake_strength = 0;
    step(1);
    EXPECT_EQ(cam()->offset, (Vector2{0, 0}));
}

TEST_F(Flies, SevenAtOneCoinThenEscape) {
    level();
    // The shock costs one coin, so starting with two leaves the single coin at which the flies
    // appear.
    global->current_coins = 2;
    P->electrocute();
    step(2);
    ASSERT_EQ(global->current_coins, 1);
    auto flies = group("mouche_mort");
    ASSERT_EQ(flies.size(), 7u);
    for (Node* f : flies) {
        double d = dynamic_cast<Node2D*>(f)->get_global_position().distance_to(P->get_global_position());
        EXPECT_GE(d, 300 - 30);  // a frame of flight since they were placed
        EXPECT_LE(d, 400 + 30);
        EXPECT_EQ(f->get_parent(), tree->root()) << "under the root, beside the level";
    }
    // They close in on the hero.
    step(240);
    double near = 0;
    for (Node* f : group("mouche_mort"))
        near += dynamic_cast<Node2D*>(f)->get_global_position().distance_to(P->get_global_position());
    // An average below 250 px is less than the 300 px at which the nearest could start, so they
    // must have approached.
    EXPECT_LT(near / 7, 250);
    // A capsule sends them away; they vanish once 600 px away.
    global->gelule();
    for (Node* f : group("mouche_mort")) EXPECT_EQ(f->get("state").as_int(), game::Flyer::Escaping);
    // A result of zero or more means the condition was met within the 480 frames; the flies need
    // that time to cover the distance.
    EXPECT_GE(step_until([&] { return group("mouche_mort").empty(); }, 60 * 8), 0);
}

TEST_F(Flies, LostLifeRemovesThem) {
    level();
    global->current_coins = 2;
    global->remove_coin();
    step(1);
    ASSERT_EQ(group("mouche_mort").size(), 7u);
    global->remove_coin();  // to zero: a life is lost
    step(1);
    EXPECT_TRUE(group("mouche_mort").empty());
}

TEST_F(Flies, WithoutHeroAFleeingFlyVanishesAtOnce) {
    level();
    // The hero stays in the tree. Leaving the group is enough for get_player to return null.
    P->remove_from_group("player");
    auto fly = SceneLibrary::get().instance(game::Global::kFlyScene);
    ASSERT_NE(fly, nullptr);
    auto* f = static_cast<game::Mouche_suiveuse*>(tree->root()->add_child(std::move(fly)));
    step(1);
    EXPECT_EQ(f->get_player(), nullptr);
    Vector2 d = f->direction;
    step(3);
    EXPECT_EQ(f->direction, d) << "no hero: the heading is kept";
    // With no hero there is no distance to compare with 600 px, so the escape ends in removal
    // straight away.
    f->start_escape();
    step(2);
    EXPECT_TRUE(group("mouche_mort").empty());
}
