// The prison's test level and its checked-in replay: the prisoner walks by the prison sheep, who
// follows him, takes the guard's key, passes the gate and is tasered by the guard beyond it.
#include <gtest/gtest.h>

#include "game/Global/Global.h"
#include "game/Mob/Zeruzudod/Gardien.h"
#include "game/Mob/Zeruzudod/Humain_Mouton.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

// Plays the replay for up to 900 ticks, noting three things that may last just a few ticks, then
// checks what is left at the end. The coin count and the sheep's place are read before the first
// tick, so the last checks compare with the untouched level.
TEST(PrisonRoad, ThePrisonerTakesTheKeyPassesTheGateAndIsTasered) {
    ReplayRoad road("World/Test/Prison", "game/Road/prison.replay", 23);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto* guard = dynamic_cast<game::Zeruzudod_Gardien_prison*>(tree.current_scene()->get_node_or_null("Gardien"));
    ASSERT_NE(guard, nullptr);
    const int64_t coins = game::Global::of(&tree)->current_coins;
    auto* sheep = dynamic_cast<game::SheepHuman*>(tree.current_scene()->get_node_or_null("Mouton"));
    ASSERT_NE(sheep, nullptr);
    const double sheep_from = sheep->get_position().x;
    bool fugitive = false, tasered = false, followed = false;
    for (int f = 0; f < 900; ++f) {
        tree.tick();
        Node* prisoner = tree.current_scene()->get_node_or_null("Player");
        if (!prisoner) break;
        // The flags latch: being seen in one tick is enough, even if the state has passed again by
        // the end of the run.
        fugitive = fugitive || prisoner->is_in_group("fugitif");
        followed = followed || sheep->hero() == prisoner;
        // The guard beyond the gate is looked up anew in each tick; a tick without him leaves the
        // flag as it was.
        if (auto* outside = tree.current_scene()->get_node_or_null("Gardien_dehors"))
            tasered = tasered || outside->call("state").as_string() == "tazer";
    }
    // The key is checked from both sides: gone from the guard here, held by the prisoner in the
    // next line.
    EXPECT_FALSE(guard->PorteClef) << "the key was taken";
    EXPECT_TRUE(tree.current_scene()->get_node("Player")->get("Porte_Clef").as_bool());
    EXPECT_TRUE(followed) << "the sheep followed him";
    EXPECT_GT(sheep->get_position().x, sheep_from + 40) << "the sheep walked after him";
    EXPECT_TRUE(fugitive) << "the gate made him a fugitive";
    EXPECT_TRUE(tasered) << "the guard outside attacked";
    EXPECT_EQ(game::Global::of(&tree)->current_coins, coins - 1) << "the shock cost a coin";
}

}  // namespace
}  // namespace mir::test
