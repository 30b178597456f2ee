// Pictures of the title menu in both languages once its wipe has opened, compared pixel for pixel
// with checked-in PNGs (MIRDOLAN_UPDATE_GOLDENS=1 rewrites them), and the hover button's growth.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/renderer.h"
#include "game/UI/AnimatedButton/AnimatedButton.h"
#include "screens_fixture.h"
#include "support/golden.h"

using namespace mir;

namespace {

::testing::AssertionResult matches_golden(const Image& img, const std::string& name) {
    return test::matches_golden_file(
        img, std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/UI/golden/" + name + ".png", name);
}

using test::ScreensTest;

TEST_F(ScreensTest, TitleMenuPictureInBothLanguages) {
    for (const char* lang : {"FR", "ENG"}) {
        SCOPED_TRACE(lang);
        OS::get().set_locale(std::string(lang) == "FR" ? "fr_FR" : "en_US");
        reset();
        boot();
        open("UI/Menu");
        seconds(1.5);  // the wipe has opened (0.25 s delay, 1 s circle)
        Renderer& r = tree->service<Renderer>();
        r.draw_frame();
        EXPECT_TRUE(matches_golden(r.capture(), std::string("title_menu_") + lang));
    }
}

TEST_F(ScreensTest, HoverButtonGrowsTallerAndBack) {
    open("UI/Menu");
    auto* play = tree->current_scene()->get_node_as<game::AnimatedButton>("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->get_pivot_offset(), play->get_size() * 0.5);
    play->emit_signal("mouse_entered");
    seconds(1.2);
    EXPECT_NEAR(play->get_scale().x, 1.0, 1e-9);
    EXPECT_NEAR(play->get_scale().y, 1.1, 1e-9);
    play->emit_signal("mouse_exited");
    seconds(0.3);
    EXPECT_GT(std::abs(play->get_scale().y - 1.0), 0.0);
    seconds(1.0);
    EXPECT_NEAR(play->get_scale().y, 1.0, 1e-9);
}

}  // namespace
