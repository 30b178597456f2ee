// The spring water: a pool at rest, the coupling between springs, the trigger area, the springs'
// splashes and what the base and blue pools do to the hero, barrels and enemies, the stone's fall
// in water, the border's smoothing, bad settings, and pictures of a rippling pool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/render/polygon_2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/Eau/Scenes/Stone.h"
#include "game/Objects/Eau/Scenes/Water_Body.h"
#include "game/Objects/Eau/Scenes/Water_Spring.h"
#include "game/Objects/Eau/smooth_path_modified.h"
#include "game/common/names.h"
#include "garden_fixture.h"
#include "support/golden.h"

namespace mir {
namespace {

namespace names = game::names;
using game::Water_Body;
using game::Water_Spring;

// An enemy that counts `bug()` and carries a falling speed as the springs read it.
class Ennemi : public KinematicBody2D {
    MIR_CLASS(Ennemi, KinematicBody2D)
public:
    Ennemi() { add_to_group("ennemis"); }
    Vector2 velocity{0, 200};
    int bugs = 0;
    void bug() { ++bugs; }
};
// The speed and the method are exposed by name, so they can be used without knowing this C++
// class, which exists only in the test.
MIR_REGISTER_SCRIPT(Ennemi, "Test/Ennemi") {
    c.property("velocity", &Ennemi::velocity);
    c.method("bug", &Ennemi::bug);
}

class WaterTest : public test::GardenTest {
protected:
    Water_Body* pool(const std::string& path = "Bassin") { return get<Water_Body>(path); }
    // Layer 4 with an empty mask lets the water's areas detect the enemy while it collides with
    // nothing. It has no movement code of its own, so it stays wherever a test puts it.
    static std::string enemy(Vector2 p, const std::string& name = "Ennemi") {
        return R"({"type": "Test/Ennemi", "name": ")" + name + R"(", "properties": {"position": [)" + std::to_string(p.x) +
               ", " + std::to_string(p.y) + R"(], "collision_layer": 4, "collision_mask": 0}, "children": [
               {"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
               "extents": [4, 4]}}}]})";
    }
};

TEST_F(WaterTest, APoolAtRestStaysAtRestAndItsAreaSpansTheSpringsAndTheDepth) {
    level(at(names::kWaterPool, "Bassin", {0, -60}));
    run(2);
    const auto springs = pool()->springs();
    ASSERT_EQ(springs.size(), 6u);
    for (size_t i = 0; i < springs.size(); ++i) {
        EXPECT_EQ(springs[i]->get_position(), (Vector2{32.0 * double(i), 0}));
        // Compared exactly and not within a tolerance: equal heights give no force at all, so even
        // rounding may not start a ripple in two seconds.
        EXPECT_EQ(springs[i]->velocity, 0);
        EXPECT_EQ(springs[i]->index, int64_t(i));
    }
    auto* shape = get<CollisionShape2D>("Bassin/Water_Body_Area/CollisionShape2D");
    EXPECT_EQ(shape->get_position(), (Vector2{80, 500}));
    // Extents are half sizes around the centre, so (80, 500) at (80, 500) covers x 0 to 160, the
    // five gaps of 32 between six springs, and y 0 to 1000.
    EXPECT_EQ(shape->get_extents(), (Vector2{80, 500})) << "160 x 1000 from the surface under the first spring";
    EXPECT_NEAR(pool()->spread, 0.0002, 1e-12);
    auto* fill = get<Polygon2D>("Bassin/Water_Polygon");
    ASSERT_GE(fill->polygon.size(), 4u);
    // The outline ends with the two bottom corners, right then left, after the points of the
    // surface. The fill reaches down 320, less than the 1000 of the trigger area.
    EXPECT_EQ(fill->polygon[fill->polygon.size() - 2], (Vector2{160, 320}));
    EXPECT_EQ(fill->polygon.back(), (Vector2{0, 320}));
    EXPECT_EQ(fill->uv, fill->polygon) << "the outline is its own UV";
}

TEST_F(WaterTest, EachFrameANeighbourGains0_0024TimesTheHeightDifference) {
    level(at(names::kWaterPool, "Bassin", {0, -60}));
    auto springs = pool()->springs();
    springs[2]->set_position({64, 10});
    // Called by hand so that exactly one frame passes; stepping the tree could run more than this
    // pool's own update.
    pool()->physics_process(1.0 / 60);
    // The gain comes from the height of 10 set above. Had the already moved height of 9.85 been
    // used, it would be 0.02364 instead of 0.024.
    EXPECT_NEAR(springs[1]->velocity, 0.0024 * 10, 1e-12);
    EXPECT_NEAR(springs[3]->velocity, 0.0024 * 10, 1e-12);
    // Spring 1 gained speed but has not moved, so nothing reaches spring 0 until a later frame.
    EXPECT_EQ(springs[0]->velocity, 0) << "from the heights before the frame's move";
    // Its own pull (-0.015 x 10) and the two neighbours' (-0.0024 x 10 each).
    EXPECT_NEAR(springs[2]->velocity, -0.15 - 2 * 0.024, 1e-12);
    // Only the spring's own pull has moved it by now; the neighbours' share of the speed shows in
    // its position from the next frame on.
    EXPECT_NEAR(springs[2]->get_position().y, 10 - 0.15, 1e-12) << "moved before the coupling";
    // Valid indices run from 0 to 5. These two lie just outside either end and must be ignored,
    // neither wrapped round nor clamped onto an end spring.
    pool()->splash(-1, 5);
    pool()->splash(6, 5);
    EXPECT_NEAR(springs[0]->velocity + springs[5]->velocity, 0, 1e-12) << "indices outside the row";
}

TEST_F(WaterTest, ASpringSplashesOncePerBodyUntilAnotherSplashesItOrTheHeroLeaves) {
    // The pool and both bodies are set far apart, so the only contacts are the handler calls made
    // below.
    level(at(names::kWaterPool, "Bassin", {0, -200}) + "," + enemy({-300, -300}) + "," +
          enemy({-300, -400}, "Nageur"));
    Water_Spring* spring = pool()->springs()[1];
    auto* other = get<Node>("Ennemi");
    auto* hero = get<Ennemi>("Nageur");  // a hero with a falling speed
    hero->add_to_group("player");
    hero->velocity = {0, 400};
    struct Touch {
        Node* body;
        bool leaves;
        double gained;  // 0.015 x its falling speed, or nothing
    };
    // The spring remembers the last body that splashed it and ignores that one. The enemy gives 3,
    // then 0 on its return; the hero gives 6, is forgotten on leaving and gives 6 again; the enemy
    // then gives 3, because the hero has taken its place in the memory.
    const Touch road[] = {
        {other, false, 200 * 0.015}, {other, false, 0},       {other, true, 0},  // its leaving keeps it
        {hero, false, 400 * 0.015},  {hero, true, 0},         {hero, false, 400 * 0.015},
        {other, false, 200 * 0.015},
    };
    for (const Touch& t : road) {
        // No frame runs between the calls, so the difference is the handler's alone, without any
        // pull from the spring.
        const double before = spring->velocity;
        if (t.leaves) spring->_on_Area2D_body_exited(t.body);
        else spring->_on_Area2D_body_entered(t.body);
        EXPECT_NEAR(spring->velocity - before, t.gained, 1e-12) << t.body->get_name() << (t.leaves ? " leaves" : "");
    }
    EXPECT_EQ(spring->collided_with.get(), other);
}

TEST_F(WaterTest, TheBasePoolSticksPetrolOnTheHeroAndTheBluePoolBugsEnemies) {
    level(at(names::kWaterPool, "Bassin", {0, -60}) + "," + at(names::kBluePool, "Bleu", {300, -60}) + "," +
          enemy({-300, -300}));
    // The pool spans x 0 to 160, so 80 puts the hero in its middle, and -350 below takes him clear
    // of both pools.
    move_hero({80, -12});
    EXPECT_EQ(gardener()->petrols, 1);
    // The hero makes one splash scene, not one for each spring he touches.
    EXPECT_EQ(made_from(names::kSplash).size(), 1u);
    move_hero({-350, -12});
    EXPECT_EQ(gardener()->petrol_stops, 1);
    run(1);
    EXPECT_TRUE(made_from(names::kSplash).empty()) << "a splash goes when its particles are done";

    move_hero({380, -12});
    EXPECT_EQ(gardener()->petrols, 1) << "the blue pool only splashes";
    EXPECT_EQ(made_from(names::kBlueSplash).size(), 1u);
    move_hero({-350, -12});
    // One stop came from leaving the base pool and one from leaving the blue pool, which stuck no
    // petrol on him.
    EXPECT_EQ(gardener()->petrol_stops, 2) << "leaving it still stops petrol";
    auto* e = get<Ennemi>("Ennemi");
    e->set_global_position({380, -12});
    step(2);
    EXPECT_EQ(e->bugs, 1);
    // Moves the same enemy from the blue pool straight into the base pool, so an unchanged count
    // shows the difference lies in the pool and not in the enemy.
    e->set_global_position({80, -12});
    step(2);
    EXPECT_EQ(e->bugs, 1) << "the base pool leaves enemies alone";
    EXPECT_EQ(get<Polygon2D>("Bleu/Water_Polygon")->polygon.back().y, 1000);
}

TEST_F(WaterTest, AStoneFallsSlowerEachTimeItEntersWater) {
    level(at(names::kWaterPool, "Bassin", {0, -300}) + "," + at(names::kStone, "Pierre", {80, -400}));
    auto* stone = get<game::Stone>("Pierre");
    // 35 is the stone's gravity in air, and the wait ends on the first change. If it runs out
    // instead, the check of 11 below fails.
    step_until([&] { return stone->gravity != 35; }, 60);
    EXPECT_EQ(stone->gravity, 11);
    EXPECT_EQ(stone->max_speed, 200);
    const double v = stone->motion.y;
    step();
    // The speed grows by the new gravity and is then capped: 100 becomes 111, while 195 becomes
    // 200 and not 206.
    EXPECT_NEAR(stone->motion.y, std::min(v + 11, 200.0), 1e-9);
    step_until([&] { return stone->is_on_floor(); }, 240);
    EXPECT_LE(stone->motion.y, 200);
    stone->set_global_position({80, -400});
    // Setting the position does not stop the stone, so its speed is cleared to make the second
    // fall start from rest.
    stone->motion = {};
    step_until([&] { return stone->gravity != 11; }, 60);
    // The reduced gravity is kept after leaving the water, and the second entry lowers it again
    // from 11 to 3.
    EXPECT_EQ(stone->gravity, 3);
    bool splashed = false;
    // At x 80 the stone comes down between the springs at 64 and 96, so the test accepts whichever
    // of them remembers it.
    for (Water_Spring* s : pool()->springs()) splashed = splashed || s->collided_with.get() == stone;
    EXPECT_TRUE(splashed) << "its falling speed splashed the spring it entered";
}

TEST_F(WaterTest, TheBorderSmoothsWithVirtualEndPointsAndStraightens) {
    game::SmoothPath path;
    path.set_points({{0, 0}, {32, 4}, {64, -4}, {96, 0}, {128, 8}});
    path.smooth(false);
    // Passing false leaves the path as it was, with no handles.
    EXPECT_EQ(path.handle_out(1), (Vector2{}));
    path.smooth(true);
    const double L = 8;
    // A handle points along the line between two points and always has length 8. For point 1 that
    // line is (40, -8), which gives about (7.84, -1.57).
    auto handle = [&](Vector2 from, Vector2 to) { return (to - from).normalized() * L; };
    // The two end points carry no handles; the virtual points only steer their neighbours.
    EXPECT_EQ(path.handle_out(0), (Vector2{}));
    EXPECT_EQ(path.handle_in(4), (Vector2{}));
    // Point 1 runs from (32 - 8, 4) to point 2, point 2 from that same virtual point to point 3,
    // point 3 from point 2 to (128 + 8, 8).
    EXPECT_EQ(path.handle_out(1), handle({24, 4}, {64, -4}));
    // The inward handle mirrors the outward one, so the curve passes through the point without a
    // corner.
    EXPECT_EQ(path.handle_in(1), -handle({24, 4}, {64, -4}));
    EXPECT_EQ(path.handle_out(2), handle({24, 4}, {96, 0}));
    EXPECT_EQ(path.handle_out(3), handle({64, -4}, {136, 8}));
    const auto samples = path.samples();
    EXPECT_EQ(samples.front(), (Vector2{0, 0}));
    EXPECT_EQ(samples.back(), (Vector2{128, 8}));
    path.straighten(true);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(path.handle_out(i), (Vector2{}));
}

TEST_F(WaterTest, BadSettingsAreClampedWithOneLineEach) {
    struct Case {
        const char* props;
        int64_t springs, spacing;
    };
    // The number of springs is held between 2 and 256, while a spacing of zero or less falls back
    // to 32. The last row breaks both rules at once.
    const Case cases[] = {{R"(, "spring_number": 1)", 2, 32},
                          {R"(, "spring_number": 300)", 256, 32},
                          {R"(, "distance_between_springs": 0)", 6, 32},
                          {R"(, "distance_between_springs": -5, "spring_number": 0)", 2, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        // Must exist before the level loads, since the pool reports its corrections while loading.
        LogCapture log;
        level(at(names::kWaterPool, "Bassin", {0, -60}, c.props));
        EXPECT_EQ(pool()->spring_number, c.springs);
        EXPECT_EQ(pool()->distance_between_springs, c.spacing);
        EXPECT_EQ(pool()->springs().size(), size_t(c.springs));
        // Every props string starts with a comma, so the search begins past it; another comma
        // means two settings and therefore two log lines.
        EXPECT_EQ(log.count("Water_Body:"), std::string(c.props).find(',', 2) == std::string::npos ? 1u : 2u);
    }
}

TEST_F(WaterTest, PicturesOfARipplingPool) {
    // Eleven springs make both pools 320 wide, and the base pool's bottom is raised to 60 so that
    // both fit in one picture.
    level(at(names::kBluePool, "Bleu", {160, 200}, R"(, "spring_number": 11)") + "," +
          at(names::kWaterPool, "Bassin", {160, 80}, R"(, "spring_number": 11, "bottom": 60)"));
    for (const char* path : {"Bleu", "Bassin"}) {
        // One push down and a weaker one up, far enough apart for the two ripples to be told from
        // each other.
        pool(path)->splash(3, 6);
        pool(path)->splash(8, -4);
    }
    Renderer& r = tree->service<Renderer>();
    r.drawing_enabled = true;
    // The pool goes on moving between the shots, so the second picture shows one second of motion
    // and depends on the first half second as well.
    for (int shot : {1, 2}) {
        run(0.5);
        r.draw_frame();
        const std::string name = "rippling_pool_" + std::to_string(shot);
        EXPECT_TRUE(test::matches_golden_file(
            r.capture(), std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Garden/golden/" + name + ".png", name));
    }
}

}  // namespace
}  // namespace mir
