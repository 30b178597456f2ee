// The nature world played on foot, from its station to the logo screen: past the beds and the
// animals, by the content crying man, through the meadow (the titmice come), along the credits
// train from its tail to beyond its pilot, where it runs forward at full speed with its music and
// credits, and waits there until the train's run ends and the world leaves for the logo.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine_fin_road.replay.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/Objects/Vehicules/ALE_803/Train_ALe_803_Amis.h"
#include "game/Player/Player.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

using game::Player;

constexpr double kTile = 16;
constexpr uint64_t kSeed = 3;

TEST(UsineFinWalk, FromTheStationAlongTheCreditsTrainToTheLogo) {
    ReplayRoad road("World/Usine_Fin", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    std::ostringstream replay;
    auto act = [&](const std::string& a, bool down) {
        replay << tree.frame() << ' ' << a << (down ? " press\n" : " release\n");
        down ? Input::of(tree).action_press(a) : Input::of(tree).action_release(a);
    };
    auto step_until = [&](const std::function<bool()>& pred, int max) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return i;
            tree.tick();
        }
        return pred() ? max : -1;
    };
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine_Fin"));
    for (int i = 0; i < 80; ++i) tree.tick();
    NodeRef hero(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero.as<Player>());
    auto* train = dynamic_cast<game::Train_ALe_803_Amis*>(tree.current_scene()->get_node_or_null("Train_ALe_803_Amis"));
    ASSERT_TRUE(train);
    const double front = train->get_node_as<Node2D>("Wagon_Pilote/pitch_max")->get_global_position().x;
    auto x = [&] {
        const Player* p = hero.as<Player>();
        return p ? p->get_global_position().x : 0.0;
    };
    const bool trace = std::getenv("MIRDOLAN_ROUTE_TRACE") != nullptr;
    auto leg = [&](const char* passes, const std::vector<std::string>& hold, const std::function<bool()>& done,
                   int max) {
        SCOPED_TRACE(passes);
        for (const auto& a : hold) act(a, true);
        int tick = 0;
        const int took = step_until(
            [&] {
                if (trace && ++tick % 10 == 0)
                    std::printf("%s %d x %.0f speed %.2f\n", passes, tick, x(), train->current_speed);
                return done();
            },
            max);
        for (const auto& a : hold) act(a, false);
        EXPECT_GE(took, 0) << "stuck at x " << x();
        return took >= 0;
    };
    ASSERT_TRUE(leg("past the beds, the crying man and the meadow to the train's tail", {"right"},
                    [&] { return x() > 118 * kTile; }, 900));
    ASSERT_TRUE(leg("along the train to beyond its pilot", {"right"}, [&] { return x() > front + 40; }, 1200));
    ASSERT_TRUE(leg("wait there: the train runs forward to the end of its run and the logo", {},
                    [&] { return scene_is("Intro_logo"); }, 2400));

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine_fin_road.replay");
        out << "# The nature world from its station: past the beds and the animals, by the content crying man,\n"
               "# through the meadow (the titmice come after the hero), along the credits train from its tail to\n"
               "# beyond its pilot, where it runs forward at full speed with its music and the credits; at the\n"
               "# end of its run the world leaves for the logo screen. Written by\n"
               "# tests/game/World/usine_fin_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/usine_fin_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine_Fin --seed 3 --input tests/game/Road/usine_fin_road.replay\n"
            << replay.str();
    }
}

}  // namespace
}  // namespace mir::test
