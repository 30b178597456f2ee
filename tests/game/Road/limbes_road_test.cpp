// The checked-in road of the last life (limbes_road.replay): the press of World/Test/Limbes takes
// every life, the game-over dialog leads into the limbo, whose dark run the limbo body crosses
// (bounced by the trampoline, lifted by the wind, walking the gravity well's ceiling, sped up by
// the speed ball) to the exit, which
// loads the hidden save: the hero is back at the test level's return point with the life the
// limbo gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/Global/Global.h"
#include "game/Player/Player_entite.h"
#include "game/common/names.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

TEST(LimbesRoad, TheLastLifeGoesTheLimboIsRunAndItsExitLoadsTheHiddenSave) {
    ReplayRoad road("World/Test/Limbes", "game/Road/limbes_road.replay", 5);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    game::Global* global = game::Global::of(&tree);
    bool last_life = false, dialog = false, limbo = false, bounced = false, glided = false, sped = false;
    bool back = false, on_ceiling = false;
    double furthest = 0;
    for (int f = 0; f < 5000 && !back; ++f) {
        tree.tick();
        const std::string name = tree.current_scene() ? tree.current_scene()->get_name() : "";
        if (name == "Limbes") {
            if (!limbo && dialog)
                if (Node* area = tree.current_scene()->get_node_or_null("Elan/Trampoline/BounceArea"))
                    area->connect("on_body_bounced", Callable::bound(area, [&bounced](const Args&) { bounced = true; }));
            limbo = limbo || dialog;
            if (auto* b = dynamic_cast<game::Player_entite*>(tree.get_first_node_in_group("player"))) {
                furthest = std::max(furthest, b->get_global_position().x);
                // Only the wind lifts a glide.
                glided = glided || (b->state == game::Player_entite::Glide && b->velocity.y < 0);
                sped = sped || b->speed > 300;
                on_ceiling = on_ceiling || (b->gravity_normal.y < -0.9 && b->is_on_floor());
                if (std::getenv("MIRDOLAN_PRINT_TRACE") && f % 10 == 0)
                    std::printf("%d %.0f %.0f state %lld\n", f, b->get_global_position().x, b->get_global_position().y,
                                static_cast<long long>(b->state));
            }
            continue;
        }
        last_life = last_life || global->vie == 0;
        dialog = dialog || (last_life && tree.is_paused());
        back = limbo && name == "TestLimbes";
    }
    EXPECT_TRUE(last_life) << "the press took every life";
    EXPECT_TRUE(dialog) << "the game-over dialog paused the game";
    EXPECT_TRUE(std::filesystem::exists(road.user_dir() / game::names::kHiddenSaveFile));
    ASSERT_TRUE(limbo) << "the dialog led into the limbo";
    EXPECT_TRUE(bounced) << "the trampoline";
    EXPECT_TRUE(glided) << "the wind shaft";
    EXPECT_TRUE(on_ceiling) << "the gravity well turned him up onto its ceiling";
    EXPECT_TRUE(sped) << "the speed ball";
    EXPECT_GT(furthest, 185 * 16) << "past the long pit";
    ASSERT_TRUE(back) << "the exit loaded the hidden save";
    for (int f = 0; f < 60; ++f) tree.tick();
    auto* hero = dynamic_cast<Node2D*>(tree.current_scene()->get_node_or_null("Player"));
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->get_global_position().x, 0, 16) << "at the return point";
    EXPECT_EQ(global->vie, 1) << "with the life the limbo gave";
    EXPECT_FALSE(tree.is_paused());
}

}  // namespace
}  // namespace mir::test
