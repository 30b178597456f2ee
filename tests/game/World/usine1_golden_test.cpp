// Pictures of world 1's first screen in both languages, compared pixel for pixel with checked-in
// PNGs (MIRDOLAN_UPDATE_GOLDENS=1 rewrites them): the wipe has opened, the hero has walked to the
// tutorial bird, and its welcome stands in the speech label it opened.
#include <gtest/gtest.h>

#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "support/golden.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

TEST_F(WorldTest, WorldOneFirstScreenPictureInBothLanguages) {
    const std::string os_name = OS::get().get_name();
    OS::get().set_name("X11");
    for (const char* lang : {"FR", "ENG"}) {
        SCOPED_TRACE(lang);
        OS::get().set_locale(std::string(lang) == "FR" ? "fr_FR" : "en_US");
        reset();
        boot();
        load_level("World/Usine-1");
        step(100);  // the wipe has opened (0.25 s delay, 1 s circle) and the hero stands
        ASSERT_EQ(scene_name(), "Usine1");
        const std::string sign =
            std::string("Objets/") + (std::string(lang) == "FR" ? "OIseau_Tuto" : "OIseau_Tuto_ENG");
        Node* bird = at(sign);
        ASSERT_TRUE(bird);
        const std::string welcome = bird->get("text").as_string();
        ASSERT_FALSE(welcome.empty());
        press("right");
        ASSERT_GE(step_until([&] { return global->text_box == welcome; }, 120), 0);
        release("right");
        Node* label = at("UI/Label");
        ASSERT_TRUE(label);
        ASSERT_TRUE(label->get("ouvert").as_bool());
        step(60);  // the label has grown open
        Renderer& r = tree->service<Renderer>();
        r.draw_frame();
        const std::string name = std::string("usine1_first_screen_") + lang;
        EXPECT_TRUE(matches_golden_file(
            r.capture(), std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/World/golden/" + name + ".png", name));
    }
    OS::get().set_name(os_name);
}

}  // namespace
}  // namespace mir::test
