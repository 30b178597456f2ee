// Pictures of the two pads in each look, on the desktop and on a phone, compared pixel for pixel
// with checked-in PNGs (MIRDOLAN_UPDATE_GOLDENS=1 rewrites them).
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "game/UI/pads_fixture.h"
#include "support/golden.h"

namespace mir::test {
namespace {

TEST_F(PadsTest, BothPadsInEachLookOnTheDesktopAndOnAPhone) {
    global->inventory.set("cassette", 1);
    write_user_file("cassette0.wav", "x");
    for (const char* os : {"X11", "Android"}) {
        for (const char* style : {"vitre", "console", "invisible"}) {
            SCOPED_TRACE(std::string(os) + " " + style);
            global->set_controller_style(style);
            start(os);
            // The cassette held, so a phone shows its slot panel.
            item_pad()->cado_radio();
            step(2);
            Renderer& r = tree->service<Renderer>();
            r.draw_frame();
            const std::string name = std::string("pads_") + os + "_" + style;
            EXPECT_TRUE(matches_golden_file(
                r.capture(), std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/UI/golden/" + name + ".png", name));
        }
    }
}

}  // namespace
}  // namespace mir::test
