// The checked-in road through world 1 (usine1_road.replay): played from the frame the level is
// loaded, it reaches the large wheel on the last ledge, cuts it without a hurt, and leaves by the
// exit door for the world map, where world 2's portal is now open.
#include <gtest/gtest.h>

#include "engine/input/replay.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

TEST_F(WorldTest, TheRoadThroughWorldOneCutsTheWheelAndOpensWorldTwosPortal) {
    load_level("World/Usine-1");
    ReplayScript script;
    ASSERT_TRUE(script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/World/usine1_road.replay",
                            &Input::of(*tree).map()))
        << script.error_text();
    tree->service<ReplayPlayer>().start(script);
    bool cut = false, hurt = false;
    const int took = step_until(
        [&] {
            if (auto* wheel = at<game::VolantPollutionGros>("Fin/VolantPollutionGros")) cut = wheel->pollution_coupee;
            if (auto* p = dynamic_cast<game::Player*>(tree->get_first_node_in_group("player"))) hurt = hurt || p->mort;
            return scene_name() == "CarteUsine";
        },
        2000);
    ASSERT_GE(took, 0) << "still in " << scene_name();
    EXPECT_TRUE(cut);
    EXPECT_FALSE(hurt);
    EXPECT_TRUE(global->is_world_unlocked("usine2"));
    step(30);
    auto* portal = at<game::BouleBlanche>("Lumieres/Portails/BouleBlancheUsine2");
    ASSERT_TRUE(portal);
    EXPECT_FALSE(portal->bloquee);
    EXPECT_TRUE(at<game::BouleBlanche>("Lumieres/Portails/BouleBlancheUsine3")->bloquee);
}

}  // namespace
}  // namespace mir::test
