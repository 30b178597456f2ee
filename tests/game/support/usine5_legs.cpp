#include <string>

#include "game/Global/Global.h"
#include "game/Objects/Porte/Porte.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/support/world_roads.h"

namespace mir::test {

using game::Player;
using namespace route;

namespace {

Node* level_node(SceneTree& tree, const char* path) {
    return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr;
}

}  // namespace

// Columns are tiles of 16 px; the road is row 20, as tools/usine5_level.py draws it.
std::vector<RouteLeg> usine5_legs(SceneTree& tree) {
    auto bar_lifted = [&tree](const Player*) { return !level_node(tree, "Barriere"); };
    auto door_open = [&tree](const Player*) {
        auto* door = dynamic_cast<game::Porte*>(level_node(tree, "Bureaux/Porte_Code"));
        return door && door->isDoorOpen;
    };
    auto wheel_cut = [&tree](const Player*) {
        auto* w = dynamic_cast<game::VolantPollutionGros*>(level_node(tree, "Fin/VolantPollutionGros"));
        return w && w->pollution_coupee;
    };
    auto holding = [&tree](const char* item) {
        return [&tree, item](const Player*) { return game::Global::of(&tree)->selected_item == item; };
    };
    return {
        {"walk up to the save-point character (column 10)", {"right"}, past(7)},
        {"jump over him", {"right", "jump"}, landed_past(12)},
        {"walk to the guard: he reads the picture and the bar lifts", {"right"}, bar_lifted, 900},
        {"jump over the guard, under the gate's wall", {"right", "jump"}, landed_past(36)},
        {"walk the bridge over the chip line to its first gap (columns 76-78)", {"right"}, past(74.3)},
        {"jump it", {"right", "jump"}, landed_past(79.5)},
        {"walk to the second gap (columns 108-110)", {"right"}, past(106.3)},
        {"jump it", {"right", "jump"}, landed_past(111.5)},
        {"walk under the catwalk to the tall crate (columns 140-141)", {"right"}, past(138)},
        {"jump up", {"right", "jump"}, frames(20)},
        {"second jump over it", {"right", "jump"}, frames(8)},
        {"land past it", {"right"}, landed_past(142.5)},
        {"walk past the work-force office to the cupboard (column 182)", {"right"}, past(179.6)},
        {"jump it", {"right", "jump"}, landed_past(184)},
        {"walk under the computers' mezzanine to the raised office (column 206)", {"right"}, past(203.5)},
        {"jump onto it", {"right", "jump"}, landed_above(17.5)},
        {"walk up to the coded door", {"right"}, past(225.8)},
        {"take the hand again, for the door", {}, holding("Main"), 200, "left_item"},
        {"open it by hand", {}, door_open, 200, "action"},
        {"walk through the door and drop to the floor", {"right"}, [](const Player* p) {
             return p && p->is_on_floor() && p->get_global_position().y > 19 * kTile;
         }},
        {"walk to the first ledge (columns 237-240)", {"right"}, past(235.3)},
        {"jump onto the first ledge (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(239.5)},
        {"jump up onto the wheel's ledge (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on it, short of the wheel", {"right"}, landed_above(14.5)},
        {"walk up to the wheel", {"right"}, past(248.6)},
        {"turn the wheel by hand until it cuts", {}, wheel_cut, 900, "action"},
        {"walk off the ledge, past the cleared smoke, into the HR office", {"right"}, past(264.5), 400},
        {"jump the big chips' step", {"right", "jump"}, landed_past(269.5)},
        {"walk up to Medorodor's corner: he calls for help", {"right"}, [&tree](const Player*) { return tree.is_paused(); }},
        {"through his plea", {}, [&tree](const Player*) { return !tree.is_paused(); }, 300, "ui_accept"},
    };
}

}  // namespace mir::test
