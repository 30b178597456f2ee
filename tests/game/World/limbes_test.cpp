// The limbo as shipped: its pits are deadly, and a death there starts the limbo again from its
// landing, with one more life given.
#include <gtest/gtest.h>

#include "game/Player/Player_entite.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

class Limbes : public GameTest {};

TEST_F(Limbes, AFallIntoAPitStartsTheLimboAgainFromItsLanding) {
    global->vie = 0;
    Node* root = load_level("World/Limbes");
    auto* body = root->get_node_as<game::Player_entite>("Player_entite");
    ASSERT_NE(body, nullptr);
    const Vector2 start = body->get_global_position();
    EXPECT_EQ(global->vie, 1);
    step(30);
    body->set_global_position({46.5 * 16, 300});  // over the first pit
    NodeRef first(root);
    ASSERT_GE(step_until([&] { return !first.get(); }, 400), 0) << "the pit killed the body";
    step(2);
    auto* again = tree->current_scene()->get_node_as<game::Player_entite>("Player_entite");
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->get_global_position().x, start.x, 1);
    EXPECT_EQ(global->vie, 2) << "the limbo gives a life on each entry";
}

}  // namespace
}  // namespace mir::test
