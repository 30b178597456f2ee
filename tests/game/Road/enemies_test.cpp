// The enemies' test level from its checked-in replay, as the headless runner plays it: the green
// booth recorded while the caged Lapiwifi drone fires its burst at the hero; the watering can
// short-circuits it and it explodes on its bars; the cassette thrown at the first virus kills it
// into a chip as the cassettes come back; the second virus, stomped, curls into a ball and walks
// on angry; the two war drones fire their bursts at the hero by the factory door.
// MIRDOLAN_PRINT_TRACE=1 prints the run every ten ticks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"
#include "game/Mob/Covid.h"
#include "game/Mob/Drone_Guerre.h"
#include "game/common/names.h"
#include "game/game.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

int live(SceneTree& tree, const std::string& scene) {
    int n = 0;
    for (Node* e : tree.get_nodes_in_group("ennemis"))
        n += e->scene_file_path() == scene && !e->is_queued_for_deletion();
    return n;
}

TEST(EnemiesRoad, ReplayKillsAVirusIntoAChipExplodesAWateredDroneAndStompsAVirus) {
    ReplayRoad road(game::names::kEnemiesTestLevel, "game/Road/enemies.replay", 23);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    const std::filesystem::path& dir = road.user_dir();

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    const int64_t shots_before = game::DroneBase::shots_fired();
    int virus_dead_at = -1, broken_at = -1, drone_gone_at = -1, chips_seen = 0;
    int ball_at = -1, angry_at = -1;
    int64_t war_shots_from = -1;  // the count when only the war drones are left to shoot
    double angry_x = 0, angry_walk = 0;
    for (int f = 1; f <= 2000; ++f) {
        tree.tick();
        if (auto* v = dynamic_cast<game::Covid*>(tree.current_scene()->get_node_or_null("Covid2"))) {
            if (ball_at < 0 && v->Mode_BALLE) ball_at = f;
            if (angry_at < 0 && ball_at > 0 && v->Mode_VENERE && !v->Mode_BALLE) {
                angry_at = f;
                angry_x = v->get_global_position().x;
            }
            if (angry_at > 0) angry_walk = std::max(angry_walk, std::abs(v->get_global_position().x - angry_x));
        }
        if (virus_dead_at < 0 && live(tree, game::names::kVirus) == 1) virus_dead_at = f;
        chips_seen = std::max(chips_seen, int(tree.get_nodes_in_group("puce").size()));
        auto* drone = dynamic_cast<game::Drone_Guerre*>(tree.current_scene()->get_node_or_null("Drone_Lapiwifi"));
        if (broken_at < 0 && drone && drone->drone_casse) broken_at = f;
        if (drone_gone_at < 0 && broken_at > 0 && !drone) {
            drone_gone_at = f;
            war_shots_from = game::DroneBase::shots_fired();
        }
        if (trace && f % 10 == 0) {
            auto* hero = dynamic_cast<Node2D*>(tree.get_first_node_in_group("player"));
            std::printf(
                "%4d hero %s covid %d grovid %d puce %zu shots %lld drone %s\n", f,
                hero ? (std::to_string(int(hero->get_global_position().x)) + "," +
                        std::to_string(int(hero->get_global_position().y)))
                           .c_str()
                     : "-",
                live(tree, game::names::kVirus), live(tree, game::names::kBigVirus),
                tree.get_nodes_in_group("puce").size(),
                static_cast<long long>(game::DroneBase::shots_fired() - shots_before),
                drone ? (std::to_string(int(drone->get_global_position().x)) + "," +
                         std::to_string(int(drone->get_global_position().y)) + (drone->drone_casse ? " broken" : ""))
                            .c_str()
                      : "-");
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "cassette0.wav"));
    ASSERT_GT(virus_dead_at, 200) << "the green wave killed the first virus";
    EXPECT_GE(chips_seen, 1) << "it left its chip";
    EXPECT_GE(game::DroneBase::shots_fired() - shots_before, 9) << "a burst at the hero";
    ASSERT_GT(broken_at, 0) << "the watering can short-circuited the drone";
    EXPECT_GT(drone_gone_at, broken_at) << "it exploded at its next crash";
    ASSERT_GT(ball_at, virus_dead_at) << "the stomped second virus curled into a ball";
    EXPECT_GT(angry_at, ball_at) << "it righted itself angry";
    EXPECT_GT(angry_walk, 20) << "and walked on";
    EXPECT_GE(game::DroneBase::shots_fired() - war_shots_from, 9) << "the war drones' burst at the hero";
    // The counts at the end: the angry second virus and the one the factory door let out as the
    // hero stood by it, the big one, both war drones and the brain drone; no Lapiwifi drone.
    EXPECT_EQ(live(tree, game::names::kVirus), 2);
    EXPECT_EQ(live(tree, game::names::kBigVirus), 1);
    EXPECT_EQ(live(tree, game::names::kWarDrone), 2);
    EXPECT_EQ(live(tree, game::names::kBrainDrone), 1);
    EXPECT_EQ(live(tree, game::names::kLapiwifiDrone), 0);
}

}  // namespace
}  // namespace mir::test
