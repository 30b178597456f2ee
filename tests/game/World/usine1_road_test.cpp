// The checked-in road through world 1 (tests/game/Road/usine1_road.replay): played from the frame
// the level is loaded, it picks up the first seeds, glides over the chasm, turns the phase at the
// moat's switch, crosses the drone yard with the followers after the hero, cuts the large wheel
// (the smoke before the exit clears with it) and leaves by the exit door for the world map, where
// world 2's portal is now open.
#include <gtest/gtest.h>

#include "engine/input/replay.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

TEST_F(WorldTest, TheRoadThroughWorldOneCutsTheWheelAndOpensWorldTwosPortal) {
    load_level("World/Usine-1");
    ReplayScript script;
    ASSERT_TRUE(script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine1_road.replay",
                            &Input::of(*tree).map()))
        << script.error_text();
    tree->service<ReplayPlayer>().start(script);
    bool cut = false, glided = false, followed = false, smoke_cleared = false;
    const int took = step_until(
        [&] {
            if (auto* wheel = at<game::VolantPollutionGros>("Fin/VolantPollutionGros")) cut = wheel->pollution_coupee;
            if (auto* p = dynamic_cast<game::Player*>(tree->get_first_node_in_group("player")))
                glided = glided || p->state == game::Player::Glide;
            if (Node* d = at("Drones/Drone_ctrl3_v2")) followed = followed || d->get("bougeable").as_bool();
            if (Node* smoke = at("Fumee/Fumee_Noire")) smoke_cleared = smoke->get("coupe").as_bool();
            return scene_name() == "CarteUsine";
        },
        3000);
    ASSERT_GE(took, 0) << "still in " << scene_name();
    EXPECT_TRUE(glided) << "over the chasm";
    EXPECT_TRUE(followed) << "a follower drone took the hero in the yard";
    EXPECT_TRUE(cut);
    EXPECT_TRUE(smoke_cleared) << "the wheel's cut stopped the smoke before the exit";
    EXPECT_FALSE(global->block_switch) << "the moat's switch turned the phase";
    EXPECT_EQ(global->inventaire_graine.get("fleur").as_int(), 1);
    EXPECT_EQ(global->inventaire_graine.get("tomate").as_int(), 1);
    EXPECT_TRUE(global->is_world_unlocked("usine2"));
    step(30);
    auto* portal = at<game::BouleBlanche>("Lumieres/Portails/BouleBlancheUsine2");
    ASSERT_TRUE(portal);
    EXPECT_FALSE(portal->bloquee);
    EXPECT_TRUE(at<game::BouleBlanche>("Lumieres/Portails/BouleBlancheUsine3")->bloquee);
}

}  // namespace
}  // namespace mir::test
