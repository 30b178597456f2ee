// Every example scene runs headless in the examples program with nothing logged as an error, and
// the audio example's chime plays again on each timeout of its timer.
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"
#include "examples/examples.h"

using namespace mir;

namespace {

TEST(ExampleScenes, EachRunsHeadlessWithoutErrors) {
    for (const char* scene : {"Drawing", "Physics", "Animation", "Audio", "Dialog"}) {
        SCOPED_TRACE(scene);
        LogCapture log;
        AppOptions opt;
        opt.headless = true;
        opt.scene = scene;
        opt.frames = 120;
        EXPECT_EQ(run_headless(opt, examples::hooks()), 0);
        EXPECT_FALSE(log.contains("ERROR")) << (log.lines().empty() ? "" : log.lines().back());
    }
}

TEST(ExampleScenes, TheChimeRingsAgainOnEveryTimeout) {
    LogCapture log;
    SceneTree tree;
    std::string err;
    auto root = SceneLibrary::get().instance("Audio", &err);
    ASSERT_TRUE(root) << err;
    tree.set_current_scene(std::move(root));
    auto* chime = tree.current_scene()->get_node_as<AudioStreamPlayer>("Chime");
    ASSERT_NE(chime, nullptr);
    tree.step(2);
    EXPECT_TRUE(chime->is_playing()) << "autoplay";
    tree.step(60);  // the chime lasts 0.85 s
    EXPECT_FALSE(chime->is_playing());
    tree.step(40);  // past the first timeout at 1.5 s
    EXPECT_TRUE(chime->is_playing());
    EXPECT_FALSE(log.contains("ERROR"));
}

}  // namespace
