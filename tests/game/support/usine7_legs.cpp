// World 7 on foot, from its entry through the boss fight and the chase to the world map.
#include <functional>
#include <string>
#include <utility>

#include "game/Global/Global.h"
#include "game/Player/Player.h"
#include "game/support/road_goals.h"
#include "game/support/world_roads.h"

namespace mir::test {

using game::Player;
using namespace route;

// Columns are tiles of 16 px.
std::vector<RouteLeg> usine7_legs(SceneTree& tree, std::function<void()> past_the_walls) {
    // The goals below keep this pointer, so the same Global must stay in place until the legs are
    // walked, while nodes are looked up again at each check. Two legs read its "nature" flag in
    // opposite ways: after the wheel is cut it must still be locked, and after the last dialog it
    // must be open. Walking this road with "nature" already unlocked therefore fails at the first
    // of them.
    game::Global* global = game::Global::of(&tree);
    return {
        {"run up to the save-point character (column 26) over the crate", {"right"}, past(14)},
        {"jump the crate (columns 16-17)", {"right", "jump"}, landed_past(18.5)},
        {"run up to the save-point character", {"right"}, past(23)},
        {"jump over him", {"right", "jump"}, landed_past(28)},
        {"run under the wires and past the boss at his desk to the wheel", {"right"}, past(75), 900},
        {"turn the wheel by hand until it cuts", {}, wheel_cut(tree, "Bureau/VolantPollutionGros"), 900, "action"},
        {"the cut opens no world", {}, [global](const Player*) { return !global->is_world_unlocked("nature"); }, 1},
        {"the hostile boss runs into the machine and bursts there, with the first walls",
         {},
         [&tree](const Player*) { return tree.current_scene() && !scene_node(tree, "Bureau/Beton_1er"); },
         1200},
        {"run up to the office's threshold (columns 98-99)", {"right"}, past(96)},
        {"jump over it", {"right", "jump"}, landed_past(100.5)},
        {"run on under the tube's gallery, the brain waking and fleeing, into the chase", {"right"}, past(164), 1200},
        {"jump the brambles (columns 166-168)", {"right", "jump"}, landed_past(170)},
        {"run up to the burning oil", {"right"}, past(171.5)},
        {"jump the oil under the drops", {"right", "jump"}, landed_past(177)},
        {"run under the electric line to the water's edge", {"right"}, past(184.5)},
        {"jump out over the pool (columns 186-193)", {"right", "jump"}, frames(20)},
        {"second jump over it", {"right", "jump"}, frames(8)},
        {"land past the pool", {"right"}, landed_past(194)},
        {"run through the wall-breaking area: the reinforced walls burst at his step",
         {"right"},
         [past_the_walls](const Player* p) {
             // Column 215 is x > 3440. Returning early keeps the hook from running before he is
             // there, and a null hero counts as not there.
             if (!past(215)(p)) return false;
             // The default hook is empty, and calling an empty std::function throws. The hook runs
             // inside the goal check, so it runs once only if the walker stops asking after the
             // first true, as step_until does.
             if (past_the_walls) past_the_walls();
             return true;
         },
         900},
        {"run past the dahlia bed into the last cage (column 242): the giver is free",
         {"right"},
         [&tree](const Player*) {
             Node* b = scene_node(tree, "Fin/Basscal_V2");
             // A missing node means the goal is not reached yet, the reverse of the first walls'
             // goal above, where the node being gone is the success.
             return b && !b->get("ildanse").as_bool();
         },
         900},
        {"his dialog opens after a moment", {}, [&tree](const Player*) { return tree.is_paused(); }, 600},
        {"read it to the end: the way to nature opens",
         {},
         [&tree, global](const Player*) { return global->is_world_unlocked("nature") && !tree.is_paused(); },
         3000,
         "action"},
        {"walk out of the cage", {"right"}, past(245)},
        {"run into the stage end at the exit door", {"right"}, past(255.5)},
        {"the stage's report drains, saves the level and opens the map", {}, level_left(), 6000},
    };
}

}  // namespace mir::test
