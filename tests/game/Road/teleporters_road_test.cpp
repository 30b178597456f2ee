// The getting-around test level from its checked-in replay, as the headless runner plays it.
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
#include "engine/scene/scene_tree.h"
#include "game/Player/Player.h"
#include "game/game.h"

namespace mir::test {
namespace {

TEST(TeleportersRoad, ReplayJumpsThroughTheTeleportersAndRidesTheTunnel) {
    const auto dir = std::filesystem::temp_directory_path() / "mirdolan_teleporters_road";
    std::filesystem::remove_all(dir);
    AppOptions opt;
    opt.headless = true;
    opt.scene = "World/Test/Vehicules";
    opt.user_dir = dir.string();
    opt.seed = 17;
    SceneTree tree;
    tree.service<Renderer>().drawing_enabled = false;
    ASSERT_TRUE(start_tree(tree, opt, game::hooks()));
    ReplayScript script;
    ASSERT_TRUE(script.load(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/teleporters.replay",
                            &Input::of(tree).map()))
        << script.error_text();
    tree.service<ReplayPlayer>().start(std::move(script));

    const bool trace = std::getenv("MIRDOLAN_PRINT_TRACE") != nullptr;
    std::vector<double> arrivals;  // x after each move of more than 50 px in one tick
    double last_x = 0;
    for (int f = 1; f <= 1500; ++f) {
        tree.tick();
        auto* p = tree.current_scene()->get_node_as<game::Player>("Player");
        if (!p) continue;
        double x = p->get_global_position().x;
        if (f > 1 && std::abs(x - last_x) > 50) arrivals.push_back(x);
        if (trace && f % 10 == 0) std::printf("%4d x %7.1f y %7.1f\n", f, x, p->get_global_position().y);
        last_x = x;
    }
    ASSERT_EQ(arrivals.size(), 5u);
    // Paired, wiped (back to its partner), switched-on, a supermarket door, the tunnel's far end.
    const double expected[] = {1100, 480, 1460, 0, 3000};
    for (size_t i : {0u, 1u, 2u, 4u}) EXPECT_NEAR(arrivals[i], expected[i], 30) << i;
    EXPECT_TRUE(std::abs(arrivals[3] - 1800) < 30 || std::abs(arrivals[3] - 1900) < 30) << arrivals[3];
    auto* zone = tree.current_scene()->get_node_or_null("Etage");
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->get("player_in_area").as_bool() ||
                tree.current_scene()->get_node_as<Node2D>("Player")->get_global_position().x > 4700);
}

}  // namespace
}  // namespace mir::test
