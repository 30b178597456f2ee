/*
 * Runs the Drawing scene for 240 ticks in French, compares the drawn frame with a stored picture,
 * then checks the log, the camera and the focused button on that same tree. The picture depends on
 * both the locale and the tick count, so changing either one calls for a new golden frame.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/render/camera_2d.h"
#include "engine/render/tile_map.h"
#include "engine/render/view.h"
#include "engine/scene/scene_file.h"
#include "examples_fixture.h"

using namespace mir;

namespace {

TEST(DrawingExample, LoadsAndMatchesItsGoldenFrame) {
    LogCapture log;
    OS::get().set_locale("fr_FR");  // the picture holds the French texts
    SceneTree tree;
    std::string err;
    auto root = SceneLibrary::get().instance("Drawing", &err);
    ASSERT_TRUE(root) << err;
    tree.set_current_scene(std::move(root));
    tree.step(240);
    EXPECT_TRUE(test::matches_example_golden(test::draw_tree(tree), "drawing_frame240"));
    EXPECT_FALSE(log.contains("ERROR")) << "the example loads every texture and font it names";

    // The camera follows the walker: after 240 ticks at 80 px/s (x = 360) it has left the left limit.
    auto* cam = dynamic_cast<Camera2D*>(tree.current_scene()->get_node("Hero/Camera2D"));
    ASSERT_TRUE(cam);
    EXPECT_TRUE(cam->is_current());
    // 240 ticks are 4 s, or 320 px walked from x = 40 to 360. The left limit holds the centre at
    // 320, half the screen's width.
    EXPECT_GT(tree.view().camera_center.x, 320.0);
    Node* start = tree.current_scene()->get_node("HUD/Start");
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->call("has_focus").as_bool()) << "the button takes the focus when ready";
    OS::get().set_locale("");
}

}  // namespace
