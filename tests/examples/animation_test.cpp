// Animation content inside a scene file: an animated sprite, a label tweened by a method track,
// and a particle burst fired by a method key (the animation example).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/animated_sprite.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/particles.h"
#include "engine/render/text.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

namespace {

// A file that cannot be opened gives an empty string with no error here, so the caller sees it
// only in what the scene loader makes of the text.
std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Samples one looping two-second show at three moments, each a tick or more away from the keys at
// 1 s and 2 s.
TEST(AnimationExample, PlaysFromSceneData) {
    const auto file = std::filesystem::path(MIR_SOURCE_DIR) / "examples/content/scenes/Animation.json";
    LogCapture log;
    std::string err;
    auto root = SceneLibrary::get().instance_from_text(read_text(file), "AnimDemo", &err);
    ASSERT_TRUE(root) << err;
    SceneTree tree;
    tree.set_current_scene(std::move(root));
    Node* demo = tree.current_scene();
    // dynamic_cast gives null for a node of another type, so the single ASSERT below covers wrong
    // types too.
    auto* dancer = dynamic_cast<AnimatedSprite*>(demo->get_node("Dancer"));
    auto* banner = dynamic_cast<Label2D*>(demo->get_node("Banner"));
    auto* tween = dynamic_cast<Tween*>(demo->get_node("BannerTween"));
    auto* burst = dynamic_cast<CPUParticles2D*>(demo->get_node("Burst"));
    auto* show = dynamic_cast<AnimationPlayer*>(demo->get_node("Show"));
    ASSERT_TRUE(dancer && banner && tween && burst && show);
    EXPECT_EQ(show->get_current_animation(), "pulse");

    // Connected before the first step, so the count starts at zero ticks.
    int frames_changed = 0;
    dancer->connect("frame_changed", Callable([&](const Args&) { ++frames_changed; }));
    tree.step(30);  // 0.5 s: the banner is rising (back, out) and the dancer has stepped twice
    EXPECT_TRUE(dancer->is_playing());
    EXPECT_EQ(frames_changed, 2);
    EXPECT_TRUE(tween->is_active());
    // -46 is the midpoint between the rest height -40 and the raised height -52, so the banner
    // must be past halfway.
    EXPECT_LT(banner->get_position().y, -46.0);
    EXPECT_EQ(burst->alive_count(), 0);

    // 30 + 31 = 61 ticks, about 1.017 s, which is one tick beyond the key.
    tree.step(31);  // past 1 s: the burst fired, the banner heads back down
    EXPECT_GT(burst->alive_count(), 0);
    EXPECT_NEAR(banner->get_position().y, -52.0, 0.1);
    // 61 + 60 = 121 ticks, about 2.017 s. The new rise has already begun, so the tolerance around
    // -40 is wider than the one around -52.
    tree.step(60);  // the loop wrapped at 2 s and the banner rises again
    EXPECT_NEAR(banner->get_position().y, -40.0, 0.5);
    EXPECT_TRUE(tween->is_active());
    EXPECT_EQ(show->get_current_animation(), "pulse");
    // Fails on any captured line, not just errors, and prints each one.
    for (const std::string& line : log.lines()) ADD_FAILURE() << line;
}

TEST(AnimContent, BadAnimationDataInASceneLoadsTheRest) {
    LogCapture log;
    std::string err;
    // "bad" has a string where a number belongs, and the start state "Gone" names an animation
    // that the player lacks.
    auto root = SceneLibrary::get().instance_from_text(R"({"root": {"type": "Node2D", "name": "S", "children": [
        {"type": "AnimationPlayer", "name": "P", "properties": {"animations": {
           "bad": {"length": "long"}, "good": {"length": 1}}}},
        {"type": "AnimationTree", "name": "T", "properties": {"anim_player": "../P",
           "state_machine": {"states": {"Good": "good", "Gone": "missing"}, "start": "Gone"}}}]}})",
                                                       "S", &err);
    ASSERT_TRUE(root) << err;
    SceneTree tree;
    tree.set_current_scene(std::move(root));
    auto* p = dynamic_cast<AnimationPlayer*>(tree.current_scene()->get_node("P"));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->has_animation("good"));
    EXPECT_FALSE(p->has_animation("bad"));
    EXPECT_TRUE(log.contains("animation 'bad'"));
    EXPECT_TRUE(log.contains("no animation 'missing'"));
    // Nothing is checked afterwards: the ticks only have to run with the start state's animation
    // missing.
    tree.step(5);
}

}  // namespace
