// The limbo body and the top-down test bodies: the speed effects of the hands and the portal, the
// single jump's descent that climbs and glides, the landing's shake, and the test bodies' moves,
// watering, hit and animations; the limbo hand slows a body of "player".
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collision_object_2d.h"
#include "engine/scene/scene_file.h"
#include "game/Player/Player_entite.h"
#include "game/Player/mirdolan/mirdolan.h"
#include "game/common/node_util.h"
#include "hero_fixture.h"

using namespace mir;
using namespace mir::test;
using game::Player_entite;

namespace {

// Reuses the JSON helpers but builds its own level around Player_entite, so these tests work
// through E and the inherited P stays null.
class LimboBody : public HeroTest {
protected:
    // The floor, a wall at x = 60 (from y = -300 up to the floor), `extra` and the body at `at`.
    Player_entite* limbo_level(const std::string& extra = "", Vector2 at = {0, -12}) {
        static int n = 0;
        std::string name = "Test/LimboLevel" + std::to_string(++n);
        std::string text = R"({"root": {"type": "Node2D", "name": "Limbes", "children": [)" +
                           box("Sol", -2000, 0, 2000, 40) + "," + box("Mur", 60, -300, 80, 0);
        if (!extra.empty()) text += ",\n" + extra;
        text += ",\n" + inst("Player/Player_entite", "Player_entite", at) + "]}}";
        SceneLibrary::get().add_virtual(name, text);
        Node* root = load_level(name);
        E = root ? root->get_node_as<Player_entite>("Player_entite") : nullptr;
        EXPECT_NE(E, nullptr);
        step(10);
        return E;
    }
    int64_t state() const { return E->state; }
    Player_entite* E = nullptr;
};

// The base speed is 250. Slowing halves it and speeding up multiplies by 1.5, so slow then fast
// gives 250 * 0.5 * 1.5 = 187.5, and slow twice gives 250 * 0.5 * 0.5 = 62.5.
TEST_F(LimboBody, SpeedEffectsMultiplyRestartAndRestoreTheSpeedFromBefore) {
    struct Case {
        const char* first;
        const char* second;
        double during;
    };
    for (Case c :
         {Case{"slow_down_player", "Speed_player", 187.5}, Case{"slow_down_player", "slow_down_player", 62.5}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        limbo_level();
        EXPECT_DOUBLE_EQ(E->speed, 250);
        E->call(c.first);
        step(60);  // one second later
        E->call(c.second);
        EXPECT_DOUBLE_EQ(E->speed, c.during);
        // The first effect alone would have ended at frame 120; this is frame 150.
        step(90);  // 2.5 s after the first, 1.5 s after the second
        EXPECT_DOUBLE_EQ(E->speed, c.during) << "the second restarted the 2 s";
        // Frame 185 is just past the end of the second effect at 60 + 120 = 180. The speed returns
        // to 250, not to the 125 in force when the second began.
        step(35);
        EXPECT_DOUBLE_EQ(E->speed, 250);
    }
}

TEST_F(LimboBody, LimboHandSlowsABodyOfPlayer) {
    limbo_level(inst("World/decors/limbes/Main_limbe", "Main", {-300, -12}));
    // The body is moved onto the hand after loading, so the catch happens within the three frames
    // below.
    E->set_position({-300, -12});
    step(3);
    EXPECT_DOUBLE_EQ(E->speed, 125);
    EXPECT_EQ(game::util::current_animation(tree->current_scene()->get_node("Main"), "AnimationPlayer"), "attrape");
}

TEST_F(LimboBody, ASingleJumpsDescentClimbsAtAWallAndGlidesWithJumpHeld) {
    // The body starts 20 px from the wall face at x = 60, close enough to reach it during the
    // descent.
    limbo_level("", {40, -12});
    press("jump");
    step(2);
    release("jump");
    ASSERT_GE(step_until([&] { return E->velocity.y > 0; }, 60), 0);
    step();
    EXPECT_EQ(state(), Player_entite::Fall) << "a single jump's descent is a fall";
    // Pushing into the wall while falling is what turns the fall into a climb.
    press("right");
    ASSERT_GE(step_until([&] { return state() == Player_entite::Climb; }, 30), 0);
    press("up");
    step(3);
    EXPECT_NEAR(std::fabs(E->velocity.y), 150, 0.01) << "climbing at 150 px/s";
    release("up");
    release("right");

    // A second level starts far from the wall, so the descent cannot become a climb and the glide
    // can be seen.
    limbo_level("", {-200, -12});
    press("jump");
    step(2);
    release("jump");
    ASSERT_GE(step_until([&] { return E->velocity.y > 20; }, 90), 0);
    // This press during the descent is the second jump. The key is then released and pressed
    // again, because the glide needs it held while sinking.
    press("jump");
    step(2);
    release("jump");  // a double jump, then hold for the glide
    press("jump");
    ASSERT_GE(step_until([&] { return E->velocity.y > 20; }, 90), 0);
    step(3);
    EXPECT_EQ(state(), Player_entite::Glide);
    // The sinking speed puts fall_gravity at about 52.24 * 20 = 1044.8.
    EXPECT_NEAR(E->velocity.y, 52.24, 0.01) << "no wind: it sinks at fall_gravity / 20";
    release("jump");
}

TEST_F(LimboBody, ALandingFromAFallShakesAndTheLabelShowsTheState) {
    limbo_level("", {-200, -120});
    ASSERT_GE(step_until([&] { return E->is_on_floor(); }, 120), 0);
    step();
    // The shake fades from the landing on, so a lower limit is checked instead of the exact
    // starting strength.
    EXPECT_GT(E->shake_strength, 10.0);
    step(120);
    EXPECT_EQ(game::util::caption(E, "Label"), "Idle");
}

// Builds on GameTest directly, as these bodies need neither the hero nor a floor.
class TopDown : public GameTest {
protected:
    // Takes the scene's name below Player/mirdolan and returns the body as the base type; the
    // animated variant is cast down by its test.
    game::mirdolan* body(const char* scene) {
        static int n = 0;
        const std::string name = "Test/VueDeHaut" + std::to_string(++n);
        SceneLibrary::get().add_virtual(name, std::string(R"({"root": {"type": "Node2D", "name": "Vue", "children": [
          {"instance": "Player/mirdolan/)") + scene +
                                                  R"(", "name": "Corps"}]}})");
        Node* root = load_level(name);
        step();
        return root->get_node_as<game::mirdolan>("Corps");
    }
};

TEST_F(TopDown, MovesNormalisedStopsForGoodWhenWateringAndIsHit) {
    game::mirdolan* b = body("mirdolan");
    ASSERT_NE(b, nullptr);
    press("ui_right");
    press("ui_down");
    step(60);
    // One second at 200 px/s. Without normalising, the diagonal would cover about 283 px.
    EXPECT_NEAR(b->get_position().length(), 200, 5.0) << "diagonal, normalised";
    // Both directions stay held, so the standstill afterwards comes from the watering and not from
    // missing input.
    press("arrose");
    step();
    release("arrose");
    const Vector2 at = b->get_position();
    step(30);
    EXPECT_EQ(b->get_position(), at) << "the watering flag is never cleared";
    release("ui_right");
    release("ui_down");

    int hits = 0;
    b->connect("hit", Callable::bound(b, [&](const Args&) { ++hits; }));
    // The handler is called directly with the scene root as the body, so no real collision is
    // needed.
    b->_on_Zone_body_entered(tree->current_scene());
    step();
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(b->get_node_as<CollisionShape2D>("CollisionShape2D")->is_disabled());
    // start enables the shape again within the call, ready for another hit.
    b->start({5, 5});
    EXPECT_FALSE(b->get_node_as<CollisionShape2D>("CollisionShape2D")->is_disabled());
}

TEST_F(TopDown, AnimatedBodyWaitsThenSleepsAndWateringBlocksItForAWhile) {
    auto* b = dynamic_cast<game::mirdolan_anime*>(body("mirdolan_anime"));
    ASSERT_NE(b, nullptr);
    auto anim = [&] { return game::util::current_animation(b, "AnimationPlayer"); };
    step(15);
    EXPECT_EQ(anim(), "attend");
    // Nine seconds without input are enough to pass from waiting to sleep.
    step(9 * 60);
    EXPECT_EQ(anim(), "endormi");
    press("arrose");
    step();
    release("arrose");
    EXPECT_EQ(anim(), "arrose");
    press("ui_up");
    // With the frame above this makes 31 of the 54 frames that 0.9 s lasts, so the held key has no
    // effect yet.
    step(30);
    EXPECT_NEAR(b->get_position().y, 0, 1e-6) << "watering blocks the directions for 0.9 s";
    // At 71 frames the block is over, and the key still held moves the body up without a new
    // press.
    step(40);
    EXPECT_LT(b->get_position().y, -5);
    EXPECT_EQ(anim(), "monte");
    release("ui_up");
}

}  // namespace
