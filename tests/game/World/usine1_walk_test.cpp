// Factory world 1 played on foot: from the hero's start to the stage end with injected actions
// only, through every section: the tutorial (the save-point character, the crate, the hole, the
// climbing wall, the red block bridge, the stairs), the seeds, beneath the intro pen, up the
// tower and gliding over the chasm, the switch that lays the moat's bridge and opens the gate,
// the drone yard, the pillars over the roofs' pits, and the large wheel whose cut clears the smoke
// before the exit.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine1_road.replay.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/Objects/Lumieres/BouleBlanche.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

using game::Player;

constexpr double kTile = 16;
constexpr uint64_t kSeed = 11;  // the road replay's seed: the drones' draws follow it

// One leg of the route: the actions held (pressed as it begins, released as it ends) until
// `done` holds for the hero (null once the level is gone); a leg longer than `max` ticks means
// the hero is stuck. `taps` presses "action" every 11 ticks for the leg instead (the hand on a
// wheel or a switch).
struct Leg {
    const char* passes;
    std::vector<std::string> hold;
    std::function<bool(const Player*)> done;
    int max = 300;
    bool taps = false;
};

auto past(double tile) {
    return [=](const Player* p) { return p && p->get_global_position().x > tile * kTile; };
}
auto landed_past(double tile) {
    return [=](const Player* p) { return p && p->is_on_floor() && p->get_global_position().x > tile * kTile; };
}
auto landed_above(double row) {
    return [=](const Player* p) { return p && p->is_on_floor() && p->get_global_position().y < row * kTile; };
}
auto climbing() {
    return [](const Player* p) { return p && p->state == Player::Climb; };
}
auto frames(int n) {
    return [n](const Player*) mutable { return n-- <= 0; };
}
auto level_left() {
    return [](const Player* p) { return !p; };
}

// From the world map, started as `mirdolan --headless --scene World/Carte/CarteUsine --seed 11`
// starts it, through world 1's portal.
TEST(Usine1Walk, FromThePortalThroughEverySectionToTheStageEndOnFoot) {
    ReplayRoad road("World/Carte/CarteUsine", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    auto step_until = [&](const std::function<bool()>& pred, int max) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return i;
            tree.tick();
        }
        return pred() ? max : -1;
    };
    std::ostringstream replay;
    auto act = [&](const std::string& a, bool down) {
        replay << tree.frame() << ' ' << a << (down ? " press\n" : " release\n");
        down ? Input::of(tree).action_press(a) : Input::of(tree).action_release(a);
    };
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    // On the world map: the avatar walks right onto world 1's portal and "action" enters it.
    for (int i = 0; i < 80; ++i) tree.tick();
    auto* portal = dynamic_cast<game::BouleBlanche*>(tree.current_scene()->get_node_or_null("Lumieres/Portails/BouleBlancheUsine1"));
    ASSERT_TRUE(portal);
    act("right", true);
    ASSERT_GE(step_until([&] { return portal->touchee; }, 120), 0);
    act("right", false);
    tree.tick();
    act("action", true);
    tree.tick();
    tree.tick();
    act("action", false);
    ASSERT_GE(step_until([&] { return scene_is("Usine1"); }, 240), 0) << "world 1 entered";
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe has opened and the hero stands at the start
    NodeRef hero(tree.get_first_node_in_group("player"));
    ASSERT_TRUE(hero.as<Player>());
    ASSERT_TRUE(hero.as<Player>()->is_on_floor());
    auto* wheel = dynamic_cast<game::VolantPollutionGros*>(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    ASSERT_TRUE(wheel);
    game::Global* global = game::Global::of(&tree);

    // Columns are tiles of 16 px; the ground is row 20.
    const std::vector<Leg> route = {
        {"run up to the save-point character (column 26)", {"right"}, past(23)},
        {"jump over him: he is a solid body", {"right", "jump"}, landed_past(27.5)},
        {"run up to the crate (columns 33-34, 2 tiles high)", {"right"}, past(31)},
        {"jump over the crate", {"right", "jump"}, landed_past(35)},
        {"run to the edge of the hole (columns 44-50)", {"right"}, past(43)},
        {"jump out over the hole", {"right", "jump"}, frames(20)},
        {"second jump at the top: one jump alone falls into it", {"right", "jump"}, frames(8)},
        {"land past the hole", {"right"}, landed_past(51)},
        {"run to the foot of the wall (column 57, 8 tiles high)", {"right"}, past(55)},
        {"jump against the wall", {"right", "jump"}, frames(12)},
        {"second jump along it: he grips only falling after both", {"right", "jump"}, frames(6)},
        {"grip the wall falling back", {"right"}, climbing(), 60},
        {"climb it; over the top he hops onto it", {"right", "up"}, landed_past(57)},
        {"cross the red block bridge (columns 73-83)", {"right"}, past(86)},
        {"walk down the stairs (columns 101-107)", {"right"}, landed_past(110)},
        {"walk over the seeds and beneath the pen", {"right"}, past(147)},
        {"jump against the tower (column 150, 14 tiles high)", {"right", "jump"}, frames(12)},
        {"second jump along it", {"right", "jump"}, frames(6)},
        {"grip the tower falling back", {"right"}, climbing(), 60},
        {"climb it to the top", {"right", "up"}, landed_above(7)},
        {"run to the tower's edge", {"right"}, past(156.5)},
        {"jump off the edge", {"right", "jump"}, frames(16)},
        {"jump again and hold it: falling, he glides over the chasm onto the pillar",
         {"right", "jump"},
         past(174.5),
         400},
        {"let go over the pillar and drop onto it", {"right"}, landed_past(174)},
        {"walk down the step to the switch (column 186, above his head)", {"right"}, past(184.2)},
        {"jump under it with the hand out: the phase turns, the bridge lies and the gate opens",
         {"jump"},
         [&](const Player*) { return !global->block_switch; },
         200,
         true},
        {"cross the bridge and the open gate into the yard", {"right"}, past(221)},
        {"jump the first crate", {"right", "jump"}, landed_past(226.5)},
        {"run to the second", {"right"}, past(235)},
        {"jump the second crate", {"right", "jump"}, landed_past(240.5)},
        {"run to the third", {"right"}, past(249)},
        {"jump the third crate", {"right", "jump"}, landed_past(254.5)},
        {"run to the roofs' edge", {"right"}, past(269.3)},
        {"jump for the first pillar (row 17)", {"right", "jump"}, frames(22)},
        {"double jump onto it", {"right", "jump"}, frames(8)},
        {"land on the first pillar", {"right"}, landed_above(17.5)},
        {"run to its edge", {"right"}, past(279.3)},
        {"jump for the highest pillar (row 14)", {"right", "jump"}, frames(22)},
        {"double jump onto it", {"right", "jump"}, frames(8)},
        {"land on the highest pillar", {"right"}, landed_above(14.5)},
        {"run to its edge", {"right"}, past(289.3)},
        {"jump for the last pillar", {"right", "jump"}, frames(22)},
        {"double jump onto it", {"right", "jump"}, frames(8)},
        {"land on the last pillar", {"right"}, landed_past(295)},
        {"walk down to the ground and on to the first ledge", {"right"}, past(305)},
        {"jump onto the first ledge (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(310.5)},
        {"jump up onto the wheel's ledge (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on it, short of the wheel", {"right"}, landed_above(14.5)},
        {"walk up to the wheel", {"right"}, past(322.6)},
        {"turn the wheel by hand until it cuts", {}, [&](const Player*) { return wheel->pollution_coupee; }, 900, true},
        {"walk off the ledge, past the cleared smoke, into the stage end at the exit door", {"right"}, past(340.2), 400},
        {"the stage's report drains, saves the level and opens the map", {}, level_left(), 6000},
    };

    const char* trace_env = std::getenv("MIRDOLAN_ROUTE_TRACE");
    const bool trace = trace_env && std::string(trace_env) == "1";
    for (const Leg& leg : route) {
        SCOPED_TRACE(leg.passes);
        for (const auto& a : leg.hold) act(a, true);
        auto done = leg.done;
        int tick = 0;
        const int took = step_until(
            [&] {
                if (leg.taps) {
                    if (tick % 11 == 0) act("action", true);
                    if (tick % 11 == 2) act("action", false);
                }
                ++tick;
                // MIRDOLAN_ROUTE_TRACE=1 prints where the hero is every 5 ticks (to mend a leg).
                if (const Player* p = hero.as<Player>(); trace && p && tick % 5 == 0)
                    std::printf("%s %d %.0f %.0f state %lld\n", leg.passes, tick, p->get_global_position().x,
                                p->get_global_position().y, static_cast<long long>(p->state));
                return done(hero.as<Player>());
            },
            leg.max);
        if (leg.taps && tick % 11 <= 2 && tick % 11 != 0) act("action", false);
        for (const auto& a : leg.hold) act(a, false);
        const Player* p = hero.as<Player>();
        const Vector2 at = p ? p->get_global_position() : Vector2{};
        ASSERT_GE(took, 0) << "stuck at (" << at.x << ", " << at.y << ")";
    }
    EXPECT_TRUE(scene_is("CarteUsine"));
    EXPECT_TRUE(global->is_world_unlocked("usine2"));
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the exit saved the level";

    if (const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS"); update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine1_road.replay");
        out << "# World 1 from its portal on the world map to the stage end, on foot: the tutorial, the\n"
               "# seeds, beneath the pen, up the tower and gliding over the chasm, the switch that bridges the\n"
               "# moat and opens the gate, the drone yard, the roofs' pillars, the two ledges, the large wheel\n"
               "# turned by hand until it cuts (the mist closes, the smoke clears, \"usine2\" opens) and the\n"
               "# stage end, whose report opens the map. Written by tests/game/World/usine1_walk_test.cpp\n"
               "# (MIRDOLAN_UPDATE_REPLAYS=1), played by tests/game/Road/usine1_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Carte/CarteUsine --seed 11 --input tests/game/Road/usine1_road.replay\n"
            << replay.str();
    }
}

}  // namespace
}  // namespace mir::test
