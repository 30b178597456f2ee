// The acid drop: it falls, makes a robot walk "marche_acide", splashes on the ground and falls
// again from its start.
#include <gtest/gtest.h>

#include "game/Mob/Zeruzudod/RobotWalker.h"
#include "game/World/decors/elements/Pluie-goutte-acide.h"
#include "game/common/names.h"
#include "robot_fixture.h"

namespace mir {
namespace {

class AcidTest : public test::RobotTest {};

TEST_F(AcidTest, ADropOnARobotMakesItWalkAcidAndOnTheGroundSplashes) {
    level(at("Mob/Zeruzudod/Hurobodame_v2_peur", "Robot", {-100, -12}) + ",\n" +
          at(game::names::kAcidDrop, "Goutte", {-100, -80}) + ",\n" +
          at(game::names::kAcidDrop, "Goutte2", {-300, -80}) +
          R"(, {"type": "StaticBody2D", "name": "Dalle", "groups": ["sol"], "properties": {"position": [-300, -2]},
              "children": [{"type": "CollisionShape2D", "name": "S", "properties": {"shape": {"type": "rectangle",
              "extents": [30, 2]}}}]})");
    auto* robot = get<game::RobotWalker>("Robot");
    get<Node>("Robot/IdleTimer")->call("stop");
    robot->set_physics_process(false);  // stays under the drop
    auto* drop = get<game::Pluie_goutte_acide>("Goutte");
    EXPECT_GE(step_until([&] { return drop->landed; }, 12 * 60), 0);
    EXPECT_EQ(robot->state(), "marche_acide");
    auto* drop2 = get<game::Pluie_goutte_acide>("Goutte2");
    bool splashed = false;
    EXPECT_GE(step_until([&] { return splashed = splashed || !made_from(game::names::kAcidSplash).empty(); }, 12 * 60),
              0);
    // Back at its start once the splash is over.
    EXPECT_GE(step_until([&] { return !drop2->landed && drop2->get_position().y < -70; }, 120), 0);
}

}  // namespace
}  // namespace mir
