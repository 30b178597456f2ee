// Factory world 2 played on foot, from its start to the world map, with injected actions only:
// the streets and their factory doors, the hospital's wall and roof, the acid baths' pillars,
// Basscal's cage (freed, he gives the umbrella), past the tentacles, the quarantine locks (from
// either phase of the switch blocks: world 1 leaves them turned), the virus gauntlet under
// the umbrella, the large wheel whose cut clears the smoke before the exit, and the handyman's
// interlude: his radio-cassette, then the stage end, whose report opens the map with world 3's
// portal open.
//
// With MIRDOLAN_UPDATE_REPLAYS=1 the route also writes the actions it held, by frame, as the
// checked-in replay tests/game/Road/usine2_road.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/os/os.h"
#include "game/Global/Global.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/support/level_route.h"
#include "game/support/replay_road.h"

namespace mir::test {
namespace {

using namespace route;

constexpr uint64_t kSeed = 23;  // the road replay's seed: the viruses' draws follow it
// First columns of the sections, as tools/usine2_level.py draws them.
constexpr double kHospital = 70, kAcid = 100, kCage = 140, kLocks = 170, kGauntlet = 230, kFin = 279;

// The phase of the switch blocks as the level opens: true on a fresh run (the road replay's),
// false after world 1's moat switch.
class Usine2Walk : public ::testing::TestWithParam<bool> {};

TEST_P(Usine2Walk, FromTheStartThroughEverySectionAndTheInterludeToTheMap) {
    const bool phase_at_entry = GetParam();
    ReplayRoad road("World/Usine-2", "", kSeed);
    ASSERT_EQ(road.error(), "");
    SceneTree& tree = road.tree;
    LevelRoute walker(tree);
    auto scene_is = [&](const char* name) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
    ASSERT_TRUE(scene_is("Usine2"));
    for (int i = 0; i < 100; ++i) tree.tick();  // the wipe has opened and the hero stands at the start
    auto* wheel = dynamic_cast<game::VolantPollutionGros*>(tree.current_scene()->get_node_or_null("Fin/VolantPollutionGros"));
    ASSERT_TRUE(wheel);
    game::Global* global = game::Global::of(&tree);
    if (!phase_at_entry) global->switch_blocks();
    auto in = [&](const char* name) { return [&, name](const game::Player*) { return scene_is(name); }; };

    // Half a second on his feet, neither muzzled nor down.
    auto steady = [] {
        return [n = 0](const game::Player* p) mutable {
            n = p && p->is_on_floor() && !p->musele && !p->mort ? n + 1 : 0;
            return n >= 30;
        };
    };
    auto phase_is = [&](bool phase) { return [&, phase](const game::Player*) { return global->block_switch == phase; }; };
    // Columns are tiles of 16 px; the pavement is row 20.
    std::vector<RouteLeg> route = {
        {"run up to the first factory door (column 30)", {"right"}, past(26.5)},
        {"jump over it as it opens", {"right"}, landed_past(32), 900, "jump"},
        {"run up to the second door (column 50)", {"right"}, past(46.5)},
        {"jump over it", {"right"}, landed_past(52), 900, "jump"},
        {"run to the foot of the hospital (8 tiles high)", {"right"}, past(kHospital + 4)},
        {"jump against its wall", {"right", "jump"}, frames(12)},
        {"second jump along it: he grips only falling after both", {"right", "jump"}, frames(6)},
        {"grip the wall falling back", {"right"}, climbing(), 60},
        {"climb it; over the top he hops onto the roof", {"right", "up"}, landed_above(12.5)},
        {"cross the roof past the PCR doctor and drop down beyond", {"right"}, landed_past(kHospital + 23), 400},
        {"run to the edge of the acid baths", {"right"}, past(kAcid + 3.3)},
        {"jump for the first pillar (row 17)", {"right", "jump"}, frames(22)},
        {"double jump onto it", {"right", "jump"}, frames(8)},
        {"land on the first pillar", {"right"}, landed_above(17.5)},
        {"run to its edge", {"right"}, past(kAcid + 13.3)},
        {"jump for the highest pillar (row 14)", {"right", "jump"}, frames(22)},
        {"double jump onto it", {"right", "jump"}, frames(8)},
        {"land on the highest pillar", {"right"}, landed_above(14.5)},
        {"run to its edge", {"right"}, past(kAcid + 23.3)},
        {"jump for the last pillar", {"right", "jump"}, frames(22)},
        {"double jump onto it", {"right", "jump"}, frames(8)},
        {"land on the last pillar", {"right"}, landed_past(kAcid + 29)},
        {"walk down to the foot of the cage's scaffold", {"right"}, past(kCage + 1)},
        {"stand until a street virus's mask comes off", {}, steady(), 900},
        {"jump up onto the scaffold (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"walk into the cage: Basscal is free", {"right"}, [&](const game::Player*) {
             Node* b = tree.current_scene()->get_node_or_null("Cage/Basscal");
             return b && !b->get("ildanse").as_bool();
         }},
        {"his gift dialog opens after a moment", {}, [&](const game::Player*) { return tree.is_paused(); }, 600},
        {"read it to the end: the umbrella is given",
         {},
         [&](const game::Player*) { return global->get_item_count("parapluie") > 0 && !tree.is_paused(); },
         3000,
         "ui_accept"},
        {"take the hand again (the gift put the umbrella in it)",
         {},
         [&](const game::Player*) { return global->selected_item == "Main"; },
         120,
         "left_item"},
        {"drop off the scaffold and walk past the tentacles to the first lock", {"right"}, past(kLocks + 1), 600},
    };
    // A switch (column `col`, above his head) is hit by the hand, 32 px ahead of him: he stops
    // short, steps up slowly until the hand is under it, and jumps with the hand out.
    auto under_switch = [&](double col, std::vector<RouteLeg>& legs) {
        legs.push_back({"stand a moment short of the switch", {}, frames(30)});
        legs.push_back({"step up until the hand is under it", {"right"}, past(col - 2.4)});
        legs.push_back({"stand there, unmuzzled (a mask on, he cannot jump)",
                        {},
                        steady(),
                        900});
    };
    if (!phase_at_entry) {
        under_switch(kLocks + 5, route);
        route.push_back({"jump under the switch with the hand out: the red bridge lies, the blue gate opens",
                         {"jump"},
                         phase_is(true),
                         200,
                         "action"});
    }
    route.push_back({"cross the red bridge and the open blue gate to the second switch", {"right"}, past(kLocks + 26.5), 400});
    under_switch(kLocks + 31, route);
    const std::vector<RouteLeg> rest = {
        {"jump under it: the blue bridge lies, the red gate opens", {"jump"}, phase_is(false), 200, "action"},
        {"cross the blue bridge and the red gate into the gauntlet", {"right"}, past(kGauntlet + 3.5), 400},
        {"take the umbrella: the viruses' masks bounce off it back at them",
         {},
         [&](const game::Player*) { return global->selected_item == "Parapluie"; },
         200,
         "right_item"},
        {"hop over the gauntlet's doors and its dumpster under the umbrella",
         {"right"},
         past(kGauntlet + 38),
         1800,
         "jump"},
        {"run on to the first ledge of the end", {"right"}, past(kFin - 1), 600},
        {"take the hand again, for the wheel",
         {},
         [&](const game::Player*) { return global->selected_item == "Main"; },
         200,
         "left_item"},
        {"stand until a mask caught in the gauntlet comes off (muzzled, he cannot jump) and he is up "
         "again if a third one made him faint",
         {},
         steady(),
         900},
        {"jump onto the first ledge (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(kFin + 4.5)},
        {"jump up onto the wheel's ledge (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on it, short of the wheel", {"right"}, landed_above(14.5)},
        {"walk up to the wheel", {"right"}, past(kFin + 16.6)},
        {"turn the wheel by hand until it cuts", {}, [&](const game::Player*) { return wheel->pollution_coupee; }, 900,
         "action"},
        {"walk off the ledge, past the cleared smoke, into the exit", {"right"}, in("Transition_Bricoltou"), 400},
        {"the interlude's wipe opens", {}, frames(100)},
        {"walk up to the handyman at his workshop", {"right"}, past(23.6)},
        {"take the mouth, the next tool", {}, [&](const game::Player*) { return global->selected_item == "Bouche"; },
         60, "right_item"},
        {"talk to him", {}, [&](const game::Player*) { return tree.is_paused(); }, 200, "action"},
        {"read his dialog to the end: the radio-cassette is given",
         {},
         [&](const game::Player*) { return global->has_radiocassette && !tree.is_paused(); },
         3000,
         "ui_accept"},
        {"walk on to the stage end at the door", {"right"}, past(68.5), 600},
        {"the stage's report drains, saves and opens the map", {}, in("CarteUsine"), 6000},
    };
    route.insert(route.end(), rest.begin(), rest.end());
    const std::string stuck = walker.walk(route);
    ASSERT_EQ(stuck, "");
    EXPECT_TRUE(global->is_world_unlocked("usine3"));
    EXPECT_TRUE(global->has_radiocassette);
    EXPECT_EQ(global->get_item_count("parapluie"), 1) << "Basscal's umbrella";
    EXPECT_TRUE(OS::get().file_exists("save.dat")) << "the stage end saved";

    const char* update = std::getenv("MIRDOLAN_UPDATE_REPLAYS");
    if (phase_at_entry && update && std::string(update) == "1") {
        std::ofstream out(std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/Road/usine2_road.replay");
        out << "# World 2 from its start to the world map, on foot: over the factory doors of the streets, up\n"
               "# the hospital's wall, the acid baths' pillars, into Basscal's cage (his umbrella), the\n"
               "# quarantine locks' second switch, the virus gauntlet under the umbrella, the large wheel\n"
               "# turned by hand until it cuts (the mist closes, the smoke clears, \"usine3\" opens), the exit\n"
               "# to the handyman's interlude, his radio-cassette, and the stage end, whose report opens the\n"
               "# map.\n"
               "# Written by tests/game/World/usine2_walk_test.cpp (MIRDOLAN_UPDATE_REPLAYS=1), played by\n"
               "# tests/game/Road/usine2_road_test.cpp, as\n"
               "#   build/mirdolan --headless --scene World/Usine-2 --seed 23 --input tests/game/Road/usine2_road.replay\n"
            << walker.replay();
    }
}

INSTANTIATE_TEST_SUITE_P(PhaseAtEntry, Usine2Walk, ::testing::Bool());

}  // namespace
}  // namespace mir::test
