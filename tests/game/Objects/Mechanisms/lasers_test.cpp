// Lasers, the bomb and the test shooter.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "game/Objects/Armes/Bombe.h"
#include "game/Objects/laser/LaserBase.h"
#include "game/World/Test/Tireur.h"
#include "machines_fixture.h"

using namespace mir;
using namespace mir::test;
using game::LaserBase;

namespace {

class Lasers : public MachinesTest {
protected:
    Node* level_with(const std::string& extra) {
        // A comma follows the environment node, so extra must hold at least one node for the JSON
        // to be valid. The environment is there because the lasers write their glow into it.
        return level(R"({"type": "WorldEnvironment", "name": "Env"}, )" + extra);
    }
    WorldEnvironment* env() { return at<WorldEnvironment>("Env"); }
};

// One row for each laser scene: the glow when it appears, the glow just after a hit, how long the
// bloom lasts, and whether a wall in front of it removes it.
struct LaserCase {
    const char* scene;
    double start_intensity, hit_intensity, hit_bloom;
    int frames_below_0_1;  // physics frames for the bloom to fall below 0.1 (0: not checked)
    // Group the hero carries during the hit. Other tests here get the blinding and the bloom
    // without it.
    const char* rider;
    bool removed_by_rays;
};

// The frame counts fit a bloom losing 1% per frame. From 0.5, 161 frames leave about 0.099 and 160
// still leave 0.1001; from 0.3, 110 frames leave about 0.099. Changing the decay or the starting
// bloom changes these counts.
const LaserCase kLasers[] = {
    {"Objects/laser/laser", 1.0, 7, 0.5, 161, "velo_player", true},
    {"Objects/laser/laser_fix", 4, 5, 0.3, 110, "velo_player", true},
    {"Objects/laser/laser_lapiwifi", 1.0, 7, 0.5, 161, "vehicule", false},
};

TEST_F(Lasers, EachVariantBlindsFlashesDecaysAndEndsWithTheGlowBack) {
    for (const LaserCase& c : kLasers) {
        SCOPED_TRACE(c.scene);
        // Speed and gravity are 0 so that the laser stays inside the camera's view while its glow
        // decays.
        level_with(std::string(R"({"instance": ")") + c.scene +
                   R"(", "name": "L", "properties": {"position": [0, -150], "speed": 0, "gravity": 0}})");
        auto* laser = at<LaserBase>("L");
        EXPECT_EQ(env()->glow_intensity, c.start_intensity);
        EXPECT_TRUE(laser->armed()) << "on screen";
        // The hit is delivered by calling the handler, and the hero belongs to the group just for
        // that call.
        heros()->add_to_group(c.rider);
        laser->_on_Area2D_body_entered(heros());
        heros()->remove_from_group(c.rider);
        EXPECT_EQ(heros()->accidents, 1);
        EXPECT_EQ(heros()->aveugles, 1);
        EXPECT_EQ(env()->glow_intensity, c.hit_intensity);
        EXPECT_EQ(env()->glow_bloom, c.hit_bloom);
        int frames = 0;
        // The loop also ends when the laser is gone, since some lasers may finish before their
        // bloom has decayed, and after 400 frames so that a bloom that never falls can't hang the
        // test.
        while (env()->glow_bloom >= 0.1 && frames < 400 && at("L")) {
            step();
            ++frames;
        }
        // The pointer may be used just while the scene still has the node. A laser that ended by
        // itself skips to the final checks.
        if (at("L")) {
            EXPECT_EQ(frames, c.frames_below_0_1);
            step();
            // Below 0.1 the bloom does not fade further: the next frame sets it to exactly 0 and
            // clears debloom.
            EXPECT_EQ(env()->glow_bloom, 0);
            EXPECT_FALSE(laser->debloom);
            laser->_on_Timer_timeout();
            step();
        }
        EXPECT_EQ(at("L"), nullptr) << "freed at the timer's end";
        // The intensity returns to 1.0 for all rows, also for laser_fix, which raised it to 4 when
        // it appeared.
        EXPECT_EQ(env()->glow_intensity, 1.0);
        EXPECT_EQ(env()->glow_bloom, 0);
    }
}

TEST_F(Lasers, ALaserEndingMidDecayLeavesNoBloom) {
    level_with(R"({"instance": "Objects/laser/laser_fix", "name": "L", "properties": {"position": [0, -150]}})");
    auto* laser = at<LaserBase>("L");
    laser->_on_Area2D_body_entered(heros());
    step(20);
    // After 20 frames the bloom is still about 0.3 × 0.99^20 = 0.245, so the timer surely ends in
    // the middle of the decay.
    ASSERT_GT(env()->glow_bloom, 0.1);
    laser->_on_Timer_timeout();
    // No frame is stepped in between: the timer's handler itself must reset the glow, because the
    // laser will not be there to finish the decay.
    EXPECT_EQ(env()->glow_bloom, 0);
    EXPECT_EQ(env()->glow_intensity, 1.0);
}

TEST_F(Lasers, RaysRemoveTheShotsButNotTheOnScreenLaser) {
    const std::string wall = R"({"type": "StaticBody2D", "name": "Mur", "properties": {"position": [%X, -150]},
        "children": [{"type": "CollisionShape2D", "name": "C", "properties": {"shape": {"type": "rectangle", "extents": [4, 40]}}}]})";
    for (const LaserCase& c : kLasers) {
        SCOPED_TRACE(c.scene);
        std::string w = wall;
        // The wall is centred at x 10 and is 8 px wide, so its near face is 6 px from the laser's
        // origin. The laser does not move, so a removal comes from its rays and not from flying
        // into the wall.
        w.replace(w.find("%X"), 2, "10");
        level_with(std::string(R"({"instance": ")") + c.scene +
                   R"(", "name": "L", "properties": {"position": [0, -150], "speed": 0, "gravity": 0}}, )" + w);
        step(2);
        EXPECT_EQ(at("L") == nullptr, c.removed_by_rays);
    }
}

TEST_F(Lasers, TheOnScreenLaserIgnoresHitsOffScreenAndRearmsOnReturn) {
    level_with(
        R"({"instance": "Objects/laser/laser_lapiwifi", "name": "L", "properties": {"position": [1200, -150]}})");
    auto* laser = at<LaserBase>("L");
    EXPECT_FALSE(laser->armed());
    // The camera shows x up to 320, so at 1200 the laser is off screen and the hero standing on it
    // is not blinded.
    move_hero({1200, -150});
    EXPECT_EQ(heros()->aveugles, 0);
    // He must leave before the laser is armed, so that his return is a new entry into its area.
    move_hero({-2500, -12});
    auto* cam = at<Node2D>("Camera2D");
    cam->set_position({1200, -100});
    step(3);
    EXPECT_TRUE(laser->actif);
    move_hero({1200, -150});
    EXPECT_EQ(heros()->aveugles, 1);
    cam->set_position({0, -100});
    step(3);
    EXPECT_FALSE(laser->actif);
    // A second trip off screen and back checks that arming works more than once.
    cam->set_position({1200, -100});
    step(3);
    EXPECT_TRUE(laser->actif) << "the area's shape comes back with the screen";
}

TEST_F(Lasers, TheBombFliesToItsTargetAndBurnsOnlyOnScreen) {
    level_with(R"({"instance": "Objects/Armes/Bombe", "name": "B", "properties": {"position": [0, -150]}},
                  {"instance": "Objects/Armes/Bombe", "name": "Loin", "properties": {"position": [2000, -150]}})");
    auto* bomb = at<game::Bombe>("B");
    bomb->set_target({300, -150});
    step(30);
    EXPECT_NEAR(bomb->get_global_position().x, 230, 8);
    EXPECT_TRUE(bomb->tir_en_cours);
    step(30);  // the flight timer (0.8 s) has ended
    EXPECT_FALSE(bomb->tir_en_cours);
    // The hero is placed later at the point where the bomb came to rest, which need not be the
    // target itself.
    const Vector2 rest = bomb->get_global_position();
    step(2);
    EXPECT_EQ(bomb->get_global_position(), rest);
    // The blasts (1.0 s to 1.3 s after creation) are on: only the on-screen one burns the hero.
    at<game::Bombe>("Loin")->_on_ZOne_explosion_body_entered(heros());
    EXPECT_EQ(heros()->feux, 0);
    // About 64 frames, or 1.07 s, have passed since loading, so he enters while the blast is on.
    move_hero(rest, 2);
    EXPECT_EQ(heros()->feux, 1);
    EXPECT_GE(heros()->shakes, 2) << "each blast shakes the hero";
    EXPECT_EQ(heros()->danses, heros()->shakes);
    step(40);
    EXPECT_EQ(at("B"), nullptr) << "freed when its explosion ends";
}

TEST_F(Lasers, TheTestShooterFiresAsTheRobotsWill) {
    level_with(R"({"instance": "World/Test/Tireur", "name": "T", "properties": {"position": [0, -60], "sens": 1}})");
    auto* shooter = at<game::Tireur>("T");
    shooter->tir_laser();
    // The laser is looked up under the shooter, so its position is relative to him: 40 px ahead,
    // and a height that is accepted anywhere from 30 to 50.
    auto* laser = dynamic_cast<LaserBase*>(shooter->get_node_or_null("laser"));
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->direction, (Vector2{1, 0}));
    EXPECT_EQ(laser->get_position().x, 40);
    EXPECT_GE(laser->get_position().y, 30);
    EXPECT_LE(laser->get_position().y, 50);
    shooter->tir_tourelle();
    // These two shots are children of the level and not of the shooter. The second is the first
    // mirrored top to bottom.
    EXPECT_NE(at("laser_fix"), nullptr);
    EXPECT_NE(at("laser_fix2"), nullptr);
    EXPECT_EQ(at<Node2D>("laser_fix2")->get_scale(), (Vector2{1, -1}));
    heros()->set_global_position({300, -12});
    shooter->tir_bombe();
    game::Bombe* bomb = nullptr;
    // The bomb is placed directly under the tree's root, beside the level, so at() can't find it
    // and the root's children are searched.
    for (Node* n : tree->root()->get_children())
        if (auto* b = dynamic_cast<game::Bombe*>(n)) bomb = b;
    ASSERT_NE(bomb, nullptr);
    // The shooter stands at (0, -60), so the bomb starts 100 px ahead and 32 px lower. Its target
    // is the hero's position at the time of the shot.
    EXPECT_EQ(bomb->get_global_position(), (Vector2{100, -28}));
    ASSERT_TRUE(bomb->target_position.has_value());
    EXPECT_EQ(*bomb->target_position, (Vector2{300, -12}));
}

}  // namespace
