// The pets' test level from its checked-in replay, as the headless runner plays it: Bloblo slows
// the hero and gives his speed back, the friendly pet turns faulty in the blue water, and the
// faulty pet follows the hero, who flattens it with a jump from behind; a barrel falls onto the
// older patrol pet.
// MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/Lapiwifi/PetWalker.h"
#include "game/Mob/Lapiwifi/StateWalker.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(PetsRoad, BlobloSlowsTheHeroAndWaterAndAStompMeetThePets) {
    ReplayRoad road(game::names::kPetsTestLevel, "game/Road/pets.replay", 7);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    auto faulty = [&] {
        std::vector<game::PetWalker*> out;
        for (Node* n : tree.get_nodes_in_group("ennemis"))
            if (!n->is_queued_for_deletion() && n->scene_file_path() == game::names::kFaultyPet)
                out.push_back(dynamic_cast<game::PetWalker*>(n));
        return out;
    };
    double slowest = 1e9;
    int turned_at = -1, followed_at = -1, flat_at = -1, barrel_at = -1;
    auto* under_barrel = dynamic_cast<game::StateWalker*>(tree.current_scene()->get_node_or_null("Lapiwifi_patrouille"));
    ASSERT_NE(under_barrel, nullptr);
    for (int f = 1; f <= 900; ++f) {
        tree.tick();
        auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
        if (!hero) continue;
        slowest = std::min(slowest, hero->get("speed").as_float());
        if (barrel_at < 0 && under_barrel->is_flat) barrel_at = f;
        auto pets = faulty();
        if (turned_at < 0 && pets.size() == 2) turned_at = f;
        for (game::PetWalker* p : pets) {
            if (followed_at < 0 && p->following()) followed_at = f;
            if (flat_at < 0 && p->is_is_flat) flat_at = f;
        }
        if (trace && f % 10 == 0) {
            std::printf("%4d hero %.0f,%.0f speed %.0f |", f, hero->get_global_position().x,
                        hero->get_global_position().y, hero->get("speed").as_float());
            for (game::PetWalker* p : pets)
                std::printf(" %.0f %s%s%s", p->get_global_position().x, p->animation().c_str(),
                            p->following() ? " F" : "", p->is_is_flat ? " flat" : "");
            std::printf("\n");
        }
    }
    EXPECT_LE(slowest, 150 / 4) << "Bloblo slowed the hero";
    auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
    ASSERT_NE(hero, nullptr);
    EXPECT_GE(hero->get("speed").as_float(), 148) << "and gave his speed back";
    EXPECT_GT(turned_at, 0) << "the friendly pet turned faulty in the blue water";
    EXPECT_GT(followed_at, turned_at) << "a faulty pet followed the hero";
    EXPECT_GT(flat_at, followed_at) << "the hero flattened it";
    EXPECT_GT(barrel_at, 0) << "the barrel fell onto the older patrol pet";
}

}  // namespace
}  // namespace mir::test
