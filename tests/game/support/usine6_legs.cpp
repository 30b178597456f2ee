#include <string>

#include "game/Global/Global.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/support/world_roads.h"

namespace mir::test {

using game::Player;
using namespace route;

namespace {

// First columns of the sections, as tools/usine6_level.py draws them.
constexpr double kPool = 40, kLine = 90, kClimb = 122, kDisco = 160, kBoss = 210, kFin = 260;

Node* level_node(SceneTree& tree, const char* path) {
    return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr;
}

std::function<bool(const Player*)> in_scene(SceneTree& tree, const char* name) {
    return [&tree, name](const Player*) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
}

// A third of a second on his feet and alive.
std::function<bool(const Player*)> steady() {
    return [n = 0](const Player* p) mutable {
        n = p && p->is_on_floor() && !p->mort ? n + 1 : 0;
        return n >= 20;
    };
}

}  // namespace

// Columns are tiles of 16 px; the floor is row 20.
std::vector<RouteLeg> usine6_legs(SceneTree& tree) {
    return {
        {"walk the ground floor past its pets to the pool", {"right"}, past(kPool - 1), 600},
        {"cross the plank bridge over the goldfish", {"right"}, past(kPool + 21), 600},
        {"under the pet drones, through the cassette zone, the wind shaft and the laser", {"right"}, past(kLine),
         900},
        {"along the pet line into `stop_barl`", {"right"}, past(kClimb - 2), 900},
        {"stand a moment on the floor", {}, steady(), 300},
        {"jump onto the climb's step (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(kClimb + 2.5)},
        {"jump up to the gear passage (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on the upper floor", {"right"}, landed_above(14.5)},
        {"through the gear passage and down into the disco", {"right"}, landed_past(kDisco + 1), 900},
        {"across the disco and under the wifi turret into the boss hall", {"right"}, past(kBoss + 2), 900},
        {"through the boss hall to the end", {"right"}, past(kFin - 1), 900},
        {"take the hand again (the spare umbrella's pickup put the umbrella in it)",
         {},
         [&tree](const Player*) { return game::Global::of(&tree)->selected_item == "Main"; },
         200,
         "left_item"},
        {"walk up to the wheel's housing", {"right"}, past(kFin + 18.2), 600},
        // Leaning on its housing, he walks back to the wheel whenever a boss smiley pushes him off.
        {"turn the wheel by hand until it cuts",
         {"right"},
         [&tree](const Player*) {
             auto* w = dynamic_cast<game::VolantPollutionGros*>(level_node(tree, "Fin/VolantPollutionGros"));
             return w && w->pollution_coupee;
         },
         1800,
         "action"},
        {"jump over the housing", {"right", "jump"}, frames(20)},
        {"double jump", {"right", "jump"}, frames(8)},
        {"walk off the ledge, past the cleared smoke, to the stage end", {"right"}, in_scene(tree, "CarteUsine"), 6000},
    };
}

}  // namespace mir::test
