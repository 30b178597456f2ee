#include <gtest/gtest.h>

#include "anim_test_util.h"
#include "engine/anim/animated_sprite.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

using namespace mir;
using test::json_dict;

namespace {

// Four frames at 10 fps: each frame shows for 6 ticks.
const char* kFrames = R"({
  "burst": {"speed": 10, "loop": false, "sheet": {"texture": "sprites/tiles.png", "hframes": 4, "vframes": 1}},
  "spin": {"speed": 10, "sheet": {"texture": "sprites/tiles.png", "hframes": 4, "vframes": 1, "frames": [3, 2]}},
  "still": {"frames": [{"texture": "sprites/hero.png", "region": [0, 0, 16, 16]}]}
})";

struct Rig {
    SceneTree tree;
    AnimatedSprite* sprite = nullptr;
    int finished = 0, changed = 0;

    Rig() {
        sprite = tree.root()->make_child<AnimatedSprite>();
        sprite->set_name("Sprite");
        sprite->set_frames_data(json_dict(kFrames));
        sprite->connect("animation_finished", Callable([this](const Args&) { ++finished; }));
        sprite->connect("frame_changed", Callable([this](const Args&) { ++changed; }));
    }
    void ticks(int n) { tree.step(n); }
};

TEST(AnimatedSprite, PlaysThroughAndStopsOnTheLastFrame) {
    Rig r;
    r.sprite->play("burst");
    EXPECT_EQ(r.sprite->get_frame_count(), 4);
    r.ticks(5);
    EXPECT_EQ(r.sprite->get_frame(), 0);
    r.ticks(1);
    EXPECT_EQ(r.sprite->get_frame(), 1);
    r.sprite->play("burst");  // the running one runs on
    r.ticks(12);
    EXPECT_EQ(r.sprite->get_frame(), 3);
    EXPECT_EQ(r.finished, 0);
    r.ticks(6);  // the last frame has shown for its time
    EXPECT_EQ(r.finished, 1);
    EXPECT_FALSE(r.sprite->is_playing());
    EXPECT_EQ(r.sprite->get_frame(), 3);
    r.ticks(30);
    EXPECT_EQ(r.finished, 1);
    EXPECT_EQ(r.changed, 3);
    r.sprite->play("burst");  // after its end: again from the start
    EXPECT_EQ(r.sprite->get_frame(), 0);
    EXPECT_TRUE(r.sprite->is_playing());
}

TEST(AnimatedSprite, LoopsReportEachPassAndSpeedScaleSteers) {
    Rig r;
    r.sprite->play("spin");
    r.ticks(24);  // two passes of two frames
    EXPECT_EQ(r.finished, 2);
    EXPECT_TRUE(r.sprite->is_playing());
    EXPECT_EQ(r.sprite->get_frame(), 0);

    r.sprite->speed_scale = 0;
    r.ticks(60);
    EXPECT_EQ(r.sprite->get_frame(), 0);
    EXPECT_EQ(r.finished, 2);

    r.sprite->speed_scale = -2;  // backward at double speed: 3 ticks a frame
    r.sprite->play("burst");
    EXPECT_EQ(r.sprite->get_frame(), 3) << "backward starts on the last frame";
    r.ticks(3);
    EXPECT_EQ(r.sprite->get_frame(), 2);
    r.ticks(9);
    EXPECT_EQ(r.sprite->get_frame(), 0);
    EXPECT_EQ(r.finished, 3);
    EXPECT_FALSE(r.sprite->is_playing());
}

TEST(AnimatedSprite, FrameIsSettableAndBadInputIsSafe) {
    Rig r;
    r.sprite->set_animation("burst");
    r.sprite->set_frame(2);
    EXPECT_EQ(r.sprite->get_frame(), 2);
    r.sprite->set("frame", int64_t(99));
    EXPECT_EQ(r.sprite->get_frame(), 3);
    r.sprite->set_frame(-4);
    EXPECT_EQ(r.sprite->get_frame(), 0);
    EXPECT_EQ(r.changed, 3);
    r.sprite->set("flip_h", true);
    EXPECT_TRUE(r.sprite->flip_h);

    LogCapture cap;
    r.sprite->play("nope");
    EXPECT_TRUE(cap.contains("no animation 'nope'"));
    EXPECT_FALSE(r.sprite->is_playing());
    auto sf = SpriteFrames::from_dict(json_dict(R"({
        "a": {"speed": -1}, "b": {"frames": [{"texture": "../../secret.png"}]},
        "c": {"sheet": {"texture": "sprites/x.png", "hframes": 2, "vframes": 2, "frames": [4]}},
        "d": {"frames": [{"texture": "sprites/x.png", "region": [0, 0, 4]}]},
        "ok": {"loop": false}})"),
                                      "test");
    EXPECT_EQ(sf->list().size(), 1u);
    EXPECT_EQ(cap.count("animation skipped"), 4u);
}

// The sprite keeps the animation it shows between ticks: a change of name, of frames or of the
// frames' own animations is seen at once.
TEST(AnimatedSprite, TheShownAnimationFollowsItsNameAndFrames) {
    Rig r;
    r.sprite->play("spin");
    EXPECT_TRUE(r.sprite->is_running("spin"));
    EXPECT_TRUE(r.sprite->is_running(""));
    EXPECT_FALSE(r.sprite->is_running("spin", true));
    EXPECT_FALSE(r.sprite->is_running("burst"));
    EXPECT_EQ(r.sprite->get_frame_count(), 2);
    r.sprite->set_animation("burst");
    EXPECT_EQ(r.sprite->get_frame_count(), 4);

    // Frames shared with code that adds to them: the replaced animation shows.
    auto shared = SpriteFrames::from_dict(json_dict(kFrames), "test");
    r.sprite->set_sprite_frames(shared);
    EXPECT_EQ(r.sprite->get_frame_count(), 4);
    SpriteAnimation two;
    two.name = "burst";
    two.frames.resize(2);
    shared->add(two);
    EXPECT_EQ(r.sprite->get_frame_count(), 2);
    for (int i = 0; i < 16; ++i) {  // the list grows and moves: the kept one is looked up again
        SpriteAnimation more;
        more.name = "more" + std::to_string(i);
        shared->add(more);
    }
    EXPECT_EQ(r.sprite->get_frame_count(), 2);

    // New frames without the shown animation: nothing runs, and playing it is refused.
    r.sprite->set_frames_data(json_dict(R"({"other": {}})"));
    EXPECT_EQ(r.sprite->get_frame_count(), 0);
    EXPECT_FALSE(r.sprite->is_running(""));
    LogCapture cap;
    r.sprite->play("burst");
    EXPECT_TRUE(cap.contains("no animation 'burst'"));
    r.ticks(12);
    EXPECT_EQ(r.sprite->get_frame(), 0);
}

}  // namespace
