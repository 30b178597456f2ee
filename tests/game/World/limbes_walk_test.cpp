// The last life lost and the limbo run, with injected actions only: in World/Test/Limbes the hero
// walks into the press until no life is left; the game-over dialog comes, and its last choice
// leads into the limbo; there the limbo body runs past the monsters and the hands, jumps the first
// pit, bounces off the trampoline onto the wall, glides over the wind shaft, crosses the gravity
// well on its ceiling, takes the speed ball and the boost gem over the long pit and reaches the
// exit, which loads the hidden save: the hero is back at the test level's return point.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/limbes_road.replay.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/Global/Global.h"
#include "game/Player/Player_entite.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

constexpr double kTile = 16;
constexpr uint64_t kSeed = 5;

struct Leg {
    const char* passes;
    std::vector<std::string> hold;
    std::function<bool(const Node2D*)> done;
    int max = 400;
};

auto past(double tile) {
    return [=](const Node2D* b) { return b && b->get_global_position().x > tile * kTile; };
}
auto on_floor() {
    return [](const Node2D* b) {
        auto* body = dynamic_cast<const game::Player_entite*>(b);
        return body && body->is_on_floor();
    };
}
auto landed_past(double tile) {
    return [=](const Node2D* b) { return past(tile)(b) && on_floor()(b); };
}
auto landed_above(double row) {
    return [=](const Node2D* b) { return on_floor()(b) && b->get_global_position().y < row * kTile; };
}
auto frames(int n) {
    return [n](const Node2D*) mutable { return n-- <= 0; };
}

// The limbo legs, from the body standing at its start. Columns are tiles of 16 px; the ground is
// row 20.
std::vector<Leg> limbo_route(SceneTree& tree) {
    auto gone = [&tree](const Node2D*) { return tree.current_scene() && tree.current_scene()->get_name() != "Limbes"; };
    return {
        {"run past the hands to the first pit (columns 44-49)", {"right"}, past(42.5), 600},
        {"jump it", {"right", "jump"}, landed_past(50)},
        {"run past the ghost onto the trampoline in its hollow: it throws him up",
         {"right"},
         [](const Node2D* b) {
             auto* body = dynamic_cast<const game::Player_entite*>(b);
             return body && body->forced_jump;
         }},
        {"jump again at the top of the bounce", {"right"}, frames(14)},
        {"double jump", {"right", "jump"}, frames(10)},
        {"hold on to the wall and climb onto it (row 12)", {"right", "up"}, landed_above(12.5)},
        {"run along the wall's top to the wind shaft", {"right"}, past(98.5)},
        {"jump off and hold it: falling, he glides, and the wind lifts the glide over the shaft",
         {"right", "jump"},
         past(116.5),
         600},
        {"land on the far side", {"right"}, landed_past(117)},
        {"run into the gravity well", {"right"}, [](const Node2D* b) {
             auto* body = dynamic_cast<const game::Player_entite*>(b);
             return body && !body->gravity_influence.empty();
         }},
        {"let go: the well lifts him onto its ceiling", {}, [](const Node2D* b) {
             return on_floor()(b) && b->get_global_position().y < 10 * kTile;
         }, 200},
        {"walk along the ceiling (right is turned with him) out of the well", {"right"}, past(160.4), 300},
        {"let go: he drops back onto the ground", {}, [](const Node2D* b) {
             return on_floor()(b) && b->get_global_position().y > 18 * kTile;
         }, 200},
        {"run over the speed ball to the long pit", {"right"}, past(168.4)},
        {"jump into the boost gem over the long pit", {"right", "jump"}, frames(12)},
        {"double jump", {"right", "jump"}, frames(8)},
        {"land past the pit", {"right"}, landed_past(185), 300},
        {"run to the exit, which loads the hidden save", {"right"}, gone, 600},
    };
}

TEST(LimbesWalk, TheLastLifeLostTheGameOverDialogIntoTheLimboItsRunAndTheWayBack) {
    ReplayRoad road("World/Test/Limbes", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    game::Global* global = game::Global::of(&tree);
    std::ostringstream replay;
    auto act = [&](const std::string& a, bool down) {
        replay << tree.frame() << ' ' << a << (down ? " press\n" : " release\n");
        down ? Input::of(tree).action_press(a) : Input::of(tree).action_release(a);
    };
    auto tap = [&](const std::string& a, int wait) {
        act(a, true);
        tree.tick();
        tree.tick();
        act(a, false);
        for (int i = 0; i < wait; ++i) tree.tick();
    };
    auto step_until = [&](const std::function<bool()>& pred, int max) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return i;
            tree.tick();
        }
        return pred() ? max : -1;
    };
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };

    for (int i = 0; i < 40; ++i) tree.tick();
    // Into the press, once a life: after each he is back at the return point, out of reach for a
    // while (out of "player"), and walks in again once he can be hurt.
    while (global->vie > 0) {
        const int64_t lives = global->vie;
        if (lives < 3) {  // back at the return point: wait out the spell
            ASSERT_GE(step_until([&] { return tree.get_nodes_in_group("player").empty(); }, 900), 0);
            ASSERT_GE(step_until([&] { return !tree.get_nodes_in_group("player").empty(); }, 900), 0);
        }
        act("right", true);
        ASSERT_GE(step_until(
                      [&] {
                          if (auto* h = dynamic_cast<Node2D*>(tree.current_scene()->get_node_or_null("Player"));
                              h && std::getenv("MIRDOLAN_ROUTE_TRACE") && tree.frame() % 10 == 0)
                              std::printf("press %lld %.0f %.0f %d\n", (long long)tree.frame(), h->get_global_position().x,
                                          h->get_global_position().y, (int)h->is_in_group("player"));
                          return global->vie < lives;
                      },
                      600),
                  0)
            << "the press took a life";
        act("right", false);
    }
    ASSERT_GE(step_until([&] { return tree.is_paused(); }, 900), 0) << "the game-over dialog";
    for (int i = 0; i < 40; ++i) tree.tick();
    tap("action", 38);  // the line in full
    tap("action", 38);  // on to the choice
    for (int i = 0; i < 3; ++i) tap("down", 18);
    tap("action", 0);  // "through the limbo"
    ASSERT_GE(step_until([&] { return scene_is("Limbes"); }, 120), 0) << "the dialog led into the limbo";
    EXPECT_EQ(global->vie, 1) << "the limbo gave a life";
    const uint64_t limbo_entry = tree.frame();  // vehicles.replay runs these limbo legs, shifted from here
    for (int i = 0; i < 90; ++i) tree.tick();
    NodeRef body(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(body.as<game::Player_entite>());

    const bool trace = std::getenv("MIRDOLAN_ROUTE_TRACE") != nullptr;
    for (const Leg& leg : limbo_route(tree)) {
        SCOPED_TRACE(leg.passes);
        for (const auto& a : leg.hold) act(a, true);
        auto done = leg.done;
        int tick = 0;
        const int took = step_until(
            [&] {
                ++tick;
                auto* b = body.as<game::Player_entite>();
                if (trace && b && tick % 5 == 0)
                    std::printf("%s %d %.0f %.0f state %lld\n", leg.passes, tick, b->get_global_position().x,
                                b->get_global_position().y, static_cast<long long>(b->state));
                return done(b);
            },
            leg.max);
        for (const auto& a : leg.hold) act(a, false);
        const auto* b = body.as<game::Player_entite>();
        const Vector2 at = b ? b->get_global_position() : Vector2{};
        ASSERT_GE(took, 0) << "stuck at (" << at.x << ", " << at.y << ")" << (b && b->is_in_group("player"))
                           << " layer " << (b ? b->get_collision_layer() : 0);
        ASSERT_TRUE(scene_is("Limbes") || std::string(leg.passes).find("exit") != std::string::npos)
            << "the limbo started again: the body died";
    }
    ASSERT_GE(step_until([&] { return scene_is("TestLimbes"); }, 300), 0);
    if (trace) std::printf("limbo entered at frame %llu\n", static_cast<unsigned long long>(limbo_entry));
    for (int i = 0; i < 60; ++i) tree.tick();
    auto* hero = dynamic_cast<Node2D*>(tree.current_scene()->get_node_or_null("Player"));
    ASSERT_TRUE(hero);
    EXPECT_NEAR(hero->get_global_position().x, 0, 16) << "back at the return point";
    EXPECT_FALSE(tree.is_paused());

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/limbes_road.replay");
        out << "# The last life lost on the press of World/Test/Limbes, the game-over dialog's last choice into\n"
               "# the limbo, and the limbo's dark run: the hands, the first pit, the trampoline onto the wall,\n"
               "# the glide over the wind shaft, the gravity well's ceiling, the speed ball and the boost gem\n"
               "# over the long pit, and the exit, which loads the hidden save. Written by\n"
               "# tests/game/World/limbes_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/limbes_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Test/Limbes --seed 5 --input tests/game/Road/limbes_road.replay\n"
            << replay.str();
    }
}

}  // namespace
}  // namespace mir::test
