// The cassette test level from its checked-in replay, as the headless runner plays it: the
// green booth recorded, the throw that frees the robot, the bonus, a double throw, and a
// fireball from a burning head. MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/Objects/RadioCassette/Cassette.h"
#include "game/Player/Player.h"
#include "game/World/Test/Recepteur.h"
#include "game/game.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

// Plays 900 ticks and samples the level after each one. Cassettes come and go during the run, so
// their peaks are kept in the loop, while the robot and target hold their own counts, read once at
// the end.
TEST(CassetteThrowRoad, ReplayFreesTheRobotThenDoubleThrowsAndBurnsTheTarget) {
    ReplayRoad road("World/Test/Cassette", "game/Road/cassette_throw.replay", 17);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    const std::filesystem::path& dir = road.user_dir();

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    // Looked up afresh on each call, so neither lambda keeps a pointer to a scene that the run may
    // have replaced.
    auto scene = [&] { return tree.current_scene(); };
    auto rec = [&](const char* n) { return scene()->get_node_as<game::Recepteur>(n); };
    int max_k7 = 0, green_band_seen = 0, max_double = 0;
    for (int f = 1; f <= 900; ++f) {
        tree.tick();
        auto* p = scene()->get_node_as<game::Player>("Player");
        int k7 = 0;
        for (Node* n : tree.get_nodes_in_group("k7")) {
            // A node queued for deletion can still be in its group; counting it beside a new throw
            // could push the peak past 2.
            if (n->is_queued_for_deletion()) continue;
            ++k7;
            // Adds one per cassette per tick: two cassettes on band 3 for ten ticks add 20, so
            // only "more than zero" is meaningful.
            if (auto* c = dynamic_cast<game::Cassette*>(n); c && c->dominant_frequency_index == 3) ++green_band_seen;
        }
        max_k7 = std::max(max_k7, k7);
        if (p) max_double = std::max<int>(max_double, int(p->double_k7));
        if (trace && f % 10 == 0 && p)
            std::printf("%4d x %7.1f item %-10s k7 %d double %lld feu %d robot %lld cible %lld\n", f,
                        p->get_global_position().x, game::Global::of(&tree)->selected_item.c_str(), k7,
                        (long long)p->double_k7, p->running(game::Player::T_TimerFeu),
                        (long long)rec("Robot")->count("desimplantation_verte"), (long long)rec("Cible")->count("feu"));
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "cassette0.wav"));
    EXPECT_GT(green_band_seen, 0) << "the thrown cassette read band 3";
    EXPECT_EQ(rec("Robot")->count("desimplantation_verte"), 1);
    // With the check above, this leaves no room for a hit of another kind.
    EXPECT_EQ(rec("Robot")->total(), 1) << "one hit, which ended the throw";
    EXPECT_EQ(max_double, 3) << "the bonus was taken";
    // Exact on purpose: single throws alone would peak at 1, and a third live cassette would give
    // 3.
    EXPECT_EQ(max_k7, 2) << "a double throw";
    EXPECT_EQ(rec("Cible")->count("feu"), 1) << "the fireball burnt the target";
    // Unlike the loop, this doesn't skip queued nodes, so a cassette still awaiting deletion fails
    // it too.
    EXPECT_TRUE(tree.get_nodes_in_group("k7").empty());
}

}  // namespace
}  // namespace mir::test
