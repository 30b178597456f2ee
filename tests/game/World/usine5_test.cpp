// World 5's chip line waits for the hero: its hatches are held from the level's entry, the
// activation zone over the hall runs them while he is over it and stops them once he has left,
// so the hall does not fill with cartons and components while he is elsewhere.
#include <gtest/gtest.h>

#include <vector>

#include "game/Objects/Cracheurs/Spitter.h"
#include "game/Player/Player.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(Usine5Line, TheHatchesWaitForTheHeroAndRunOnlyWhileHeIsOverTheHall) {
    ReplayRoad road("World/Usine-5", "", 5);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    std::vector<game::Spitter*> hatches;
    for (Node* n : tree.get_nodes_in_group("chaine5"))
        if (auto* s = dynamic_cast<game::Spitter*>(n)) hatches.push_back(s);
    ASSERT_EQ(hatches.size(), 7u);  // the timed hatch is no spitter
    auto running = [&] {
        int n = 0;
        for (const game::Spitter* s : hatches) n += s->active ? 1 : 0;
        return n;
    };
    auto spat = [&] {
        size_t n = 0;
        for (const game::Spitter* s : hatches) n += s->get_child_count();
        return n;
    };
    tree.step(120);
    const size_t parts = spat();  // the hatches' own sprite, sound and animation player
    EXPECT_EQ(parts, 3 * hatches.size());
    tree.step(600);
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(spat(), parts) << "nothing spat before the hero came";

    auto* hero = dynamic_cast<game::Player*>(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero);
    hero->set_global_position({90 * 16, 300});  // on the bridge over the hall
    tree.step(180);
    EXPECT_EQ(running(), 7) << "the zone started every hatch";
    tree.step(300);
    EXPECT_GT(spat(), parts) << "and they spat";

    hero->set_global_position({5 * 16, 300});  // back at the gate
    tree.step(180);
    EXPECT_EQ(running(), 0) << "the zone stopped them again";
}

}  // namespace
}  // namespace mir::test
