// The pause button in the top-right corner is drawn whole inside the view, on phones (where it
// shows) and after a save has shown the HUD again.
#include <gtest/gtest.h>

#include "engine/os/os.h"
#include "engine/render/canvas.h"
#include "engine/ui/touch_screen_button.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using HudEdges = GameTest;

TEST_F(HudEdges, PauseButtonLiesInsideTheView) {
    const std::string before = OS::get().get_name();
    for (const char* os : {"Android", "X11"}) {
        SCOPED_TRACE(os);
        OS::get().set_name(os);
        load_level("World/Usine-1");
        auto* button = tree->current_scene()->get_node_as<TouchScreenButton>("UI/MenuPause/BoutonPause");
        ASSERT_NE(button, nullptr);
        if (std::string(os) == "X11") global->show_ui_elements();  // as a save's end does
        else ASSERT_GE(step_until([&] { return button->is_visible(); }, 300), 0);
        ASSERT_TRUE(button->is_visible());
        ASSERT_TRUE(button->texture_normal);
        const Vector2 at = button->get_global_position(), size = button->texture_normal.tex->size();
        EXPECT_GE(at.x, 0);
        EXPECT_GE(at.y, 0);
        EXPECT_LE(at.x + size.x, 640) << "cut off at the right edge";
        EXPECT_LE(at.y + size.y, 360);
        EXPECT_TRUE(button->area().has_point(button->area().position + size * 0.5)) << "the touch area covers it";
    }
    OS::get().set_name(before);
}

}  // namespace
}  // namespace mir::test
