/*
 * Lays out the roads through worlds 1, 2 and 3 as ordered lists of legs; building a list moves
 * nothing. Each leg takes for granted where the one before left the hero, so changing one goal
 * shifts the start of the next. Most goals compare his position with a column or row, and the rest
 * ask the tree or Global about a switch, tool, dialog or scene. The switch blocks' phase links the
 * worlds: the switch goals of worlds 1 and 2 end on false, and worlds 2 and 3 choose their legs by
 * the phase they are entered with.
 */
#include "game/support/world_roads.h"

#include <string>

#include "game/Global/Global.h"
#include "game/Player/Player.h"
#include "game/support/road_goals.h"

namespace mir::test {

using game::Player;
using namespace route;

// Columns are tiles of 16 px; the ground is row 20.
std::vector<RouteLeg> usine1_legs(SceneTree& tree) {
    // Run-up goals stop short of an obstacle and landing goals sit at or beyond its far side. For
    // the hole in columns 44-50, past(43) is x > 688, 16 px before the edge at 704, and
    // landed_past(51) is x > 816, where the hole ends. Row goals leave some slack, as y grows
    // downwards: a ledge at row 17 has its top at 272, and landed_above(17.5) accepts y < 280. A
    // double jump is two legs with the same actions, since one long hold would be a single jump.
    // The glide ends on past, not landed_past, because jump must be let go before he drops.
    return {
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
         phase_is(tree, false),
         200,
         "action"},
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
        {"turn the wheel by hand until it cuts", {}, wheel_cut(tree), 900, "action"},
        {"walk off the ledge, past the cleared smoke, into the stage end at the exit door", {"right"}, past(340.2), 400},
        {"the stage's report drains, saves the level and opens the map", {}, level_left(), 6000},
    };
}

// The list is built in three steps: the legs up to the locks, then the switch legs that depend on
// the phase, then the rest. Column goals are offsets from the section constants, so moving a
// section means changing its constant. After the exit the hero is in the interlude's scene, where
// columns count from that scene's own start, which is why past(23.6) can follow goals near column
// 300.
std::vector<RouteLeg> usine2_legs(SceneTree& tree, bool phase_at_entry) {
    // Captured as a pointer by the dialog goals, so this Global has to outlive the legs. Those
    // goals ask for both the gift and an unpaused tree; with the gift alone, the next leg could
    // start while the dialog still holds the game.
    game::Global* global = game::Global::of(&tree);
    // First columns of the sections, as tools/usine2_level.py draws them.
    constexpr double kHospital = 70, kAcid = 100, kCage = 140, kLocks = 170, kGauntlet = 230, kFin = 279;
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
        {"walk into the cage: Basscal is free",
         {"right"},
         [&tree](const Player*) {
             // Looked up at each check and not when the legs are made, as the level may not be
             // entered yet. With no current scene the goal is simply not reached.
             Node* b = tree.current_scene() ? tree.current_scene()->get_node_or_null("Cage/Basscal") : nullptr;
             // He is free once "ildanse" turns false. A missing node must not pass for that, hence
             // the test of b first.
             return b && !b->get("ildanse").as_bool();
         }},
        {"his gift dialog opens after a moment", {}, [&tree](const Player*) { return tree.is_paused(); }, 600},
        {"read it to the end: the umbrella is given",
         {},
         [&tree, global](const Player*) { return global->get_item_count("parapluie") > 0 && !tree.is_paused(); },
         3000,
         "ui_accept"},
        {"take the hand again (the gift put the umbrella in it)", {}, holding(tree, "Main"), 120, "left_item"},
        {"drop off the scaffold and walk past the tentacles to the first lock", {"right"}, past(kLocks + 1), 600},
    };
    // A switch (column `col`, above his head) is hit by the hand, 32 px ahead of him: he stops
    // short, steps up slowly until the hand is under it, and jumps with the hand out.
    auto under_switch = [&](double col) {
        // Half a second or so of standing at 60 ticks a second lets the run end, so the step up
        // starts from rest and not from full speed.
        route.push_back({"stand a moment short of the switch", {}, frames(30)});
        // For the switch at column 175 the goal is x > 2761.6. The hand, 32 px ahead, is then at
        // about 2793.6, next to the column's left edge at 2800. Changing the hand's reach means
        // changing the 2.4 as well.
        route.push_back({"step up until the hand is under it", {"right"}, past(col - 2.4)});
        // Comes last, right before the jump, because a mask caught during the approach would stop
        // him from jumping. The limit is long to give the mask time to come off.
        route.push_back({"stand there, unmuzzled (a mask on, he cannot jump)", {}, steady(), 900});
    };
    // The first lock is passable in phase true. Entered with false, he turns the switch at column
    // 175 and the phase becomes true; entered with true, he leaves that switch alone and walks
    // straight on. Both ways reach the second switch in phase true, so the legs from there on are
    // the same.
    if (!phase_at_entry) {
        under_switch(kLocks + 5);
        route.push_back({"jump under the switch with the hand out: the red bridge lies, the blue gate opens",
                         {"jump"},
                         phase_is(tree, true),
                         200,
                         "action"});
    }
    // Stops at column 196.5, about two columns before the 198.6 where under_switch wants him for
    // the switch at column 201, which leaves room for the slow step up.
    route.push_back({"cross the red bridge and the open blue gate to the second switch", {"right"}, past(kLocks + 26.5), 400});
    under_switch(kLocks + 31);
    // The tool changes have to stay in this order. The umbrella is taken before the gauntlet and
    // the hand again before the wheel, which is turned by hand. The wait for steady comes before
    // the ledge jumps for the same reason as at the switches. The second switch leaves the phase
    // at false, the state in which world 3's moat can be crossed.
    const std::vector<RouteLeg> rest = {
        {"jump under it: the blue bridge lies, the red gate opens", {"jump"}, phase_is(tree, false), 200, "action"},
        {"cross the blue bridge and the red gate into the gauntlet", {"right"}, past(kGauntlet + 3.5), 400},
        {"take the umbrella: the viruses' masks bounce off it back at them", {}, holding(tree, "Parapluie"), 200,
         "right_item"},
        {"hop over the gauntlet's doors and its dumpster under the umbrella",
         {"right"},
         past(kGauntlet + 38),
         1800,
         "jump"},
        {"run on to the first ledge of the end", {"right"}, past(kFin - 1), 600},
        {"take the hand again, for the wheel", {}, holding(tree, "Main"), 200, "left_item"},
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
        {"turn the wheel by hand until it cuts", {}, wheel_cut(tree), 900, "action"},
        {"walk off the ledge, past the cleared smoke, into the exit", {"right"}, in_scene(tree, "Transition_Bricoltou"), 400},
        {"the interlude's wipe opens", {}, frames(100)},
        {"walk up to the handyman at his workshop", {"right"}, past(23.6)},
        {"take the mouth, the next tool", {}, holding(tree, "Bouche"), 60, "right_item"},
        {"talk to him", {}, [&tree](const Player*) { return tree.is_paused(); }, 200, "action"},
        {"read his dialog to the end: the radio-cassette is given",
         {},
         [&tree, global](const Player*) { return global->has_radiocassette && !tree.is_paused(); },
         3000,
         "ui_accept"},
        {"walk on to the stage end at the door", {"right"}, past(68.5), 600},
        {"the stage's report drains, saves and opens the map", {}, in_scene(tree, "CarteUsine"), 6000},
    };
    // Appended only now, after the switch legs, since the order in the vector is the order walked.
    route.insert(route.end(), rest.begin(), rest.end());
    return route;
}

// Only the moat's switch depends on the entry phase. With false the legs go straight from column
// 131.9 to the run across the bridge; with true one jump under the switch comes between.
std::vector<RouteLeg> usine3_legs(SceneTree& tree, bool phase_at_entry) {
    constexpr double kFin = 330;  // the end section's first column
    std::vector<RouteLeg> route = {
        {"run up to the save-point character (column 26)", {"right"}, past(23)},
        {"jump over him: he is a solid body", {"right", "jump"}, landed_past(27.5)},
        {"run up to the gearbox (columns 33-34, 2 tiles high)", {"right"}, past(31)},
        {"jump over the gearbox", {"right", "jump"}, landed_past(35)},
        {"run beneath the robots' pen and through the music hall to the switch (column 135)",
         {"right"},
         past(131.9),
         900},
    };
    // The moat's bridge lies and its gate is open in phase false: world 2's last lock leaves it so.
    if (phase_at_entry)
        route.push_back({"jump under it with the hand out: the phase turns, the bridge lies and the gate opens",
                         {"jump"},
                         phase_is(tree, false),
                         200,
                         "action"});
    // The pits are taken like world 1's hole, with a run-up that ends 24 px before the edge: for
    // columns 214-219 he jumps after x > 3400, the edge is at 3424, and landed_past(220) is the
    // far side at 3520. From kFin on the offsets for the ledges and the wheel are the same as in
    // world 2, so the wheel is reached at column 346.6.
    const std::vector<RouteLeg> rest = {
        {"cross the bridge and the open gate into the machine room", {"right"}, past(168)},
        {"run over the belts' gap to the gears' switch box (column 195)", {"right"}, past(192.3), 400},
        {"jump over the switch box", {"right", "jump"}, landed_past(196.5)},
        {"run past the teleporter booth to the first pit (columns 214-219)", {"right"}, past(212.5), 400},
        {"jump out over the pit", {"right", "jump"}, frames(20)},
        {"second jump at the top", {"right", "jump"}, frames(8)},
        {"land past the pit", {"right"}, landed_past(220)},
        {"run to the second pit (columns 226-231)", {"right"}, past(224.5)},
        {"jump out over it", {"right", "jump"}, frames(20)},
        {"second jump at the top", {"right", "jump"}, frames(8)},
        {"land past it", {"right"}, landed_past(232)},
        {"run beneath the lift to the terrace's step", {"right"}, past(241.5), 300},
        {"jump up onto the garden terrace", {"right", "jump"}, landed_above(18.5)},
        {"run along the terrace past the can and the seeds", {"right"}, past(276), 400},
        {"run down off the terrace and under the acid roof", {"right"}, past(kFin - 1), 600},
        {"jump onto the first ledge (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(kFin + 4.5)},
        {"jump up onto the wheel's ledge (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on it, short of the wheel", {"right"}, landed_above(14.5)},
        {"walk up to the wheel", {"right"}, past(kFin + 16.6)},
        {"turn the wheel by hand until it cuts", {}, wheel_cut(tree), 900, "action"},
        {"walk off the ledge, past the cleared smoke, into the stage end at the exit door",
         {"right"},
         past(kFin + 34.2),
         400},
        {"the stage's report drains, saves the level and opens the map", {}, level_left(), 6000},
    };
    route.insert(route.end(), rest.begin(), rest.end());
    return route;
}

}  // namespace mir::test
