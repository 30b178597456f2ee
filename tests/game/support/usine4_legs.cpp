// World 4 on foot, on the bicycle and in the handyman's car, from its start to the world map.
#include <string>

#include "engine/dialog/dialog_system.h"
#include "game/Global/Global.h"
#include "game/Player/Player.h"
#include "game/support/road_goals.h"
#include "game/support/world_roads.h"

namespace mir::test {

using game::Player;
using namespace route;

namespace {

// The node at `path` is further right than column `tile` (riding, the hero on foot is gone).
Goal node_past(SceneTree& tree, const char* path, double tile) {
    // The node is looked up at each check, so the goal can be made before the level exists and
    // stays false until the node does. The player argument is ignored because it is null while he
    // rides. With `tile` 64 and 16 px tiles, the node must be strictly beyond x = 1024.
    return [&tree, path, tile](const Player*) {
        auto* n = scene_node<Node2D>(tree, path);
        return n && n->get_global_position().x > tile * kTile;
    };
}

}  // namespace

// Columns are tiles of 16 px; the road is row 20.
std::vector<RouteLeg> usine4_legs(SceneTree& tree) {
    // Fetched once, while the legs are being made, and kept by pointer in the leg that waits for
    // the pencil; it must therefore stay alive until that leg has run. Scene nodes, by contrast,
    // are looked up again at each check.
    game::Global* global = game::Global::of(&tree);
    // The trip is recognised by a node in the "menu_champi" group, wherever it sits in the tree.
    auto tripping = [&tree](const Player*) { return !tree.get_nodes_in_group("menu_champi").empty(); };
    // The closure owns its copy of the `talking` goal, so it can outlive this function. It also
    // holds before a dialog has begun, which is why both legs using it come after one that needs
    // the dialog to have got somewhere: the pencil handed over, or the trip started.
    auto not_talking = [talk = talking(tree)](const Player* p) { return !talk(p); };
    // Riding or driving, the hero on foot is gone from the level.
    const Goal boarded = level_left();
    // The riding leg accepts this or a hero back on foot, since the laser may throw him off early.
    // In that case the leg for getting off is met at once.
    const Goal ride = node_past(tree, "Rue/Velo", 64);
    // Order carries state from leg to leg: the hand is taken again before the wheel, and the
    // bicycle is hopped over because touching it would board it again. Running legs stop a little
    // short of an obstacle to leave room for take-off: 80.3 is 1.7 columns, about 27 px, before
    // the gap at column 82. Ledge heights sit half a row below the ledge, so 17.5 tells row 17
    // from the road at row 20.
    return {
        {"run up to the save-point character (column 26)", {"right"}, past(23)},
        {"jump over him: he is a solid body", {"right", "jump"}, landed_past(27.5)},
        {"run into the bicycle (column 34): touching it, he boards it", {"right"}, boarded, 120},
        {"ride it under the tyre's awning and the sentries' roofs, pedalling",
         {"right"},
         [ride](const Player* p) { return p || ride(p); },
         600,
         "action"},
        {"get off before the bridge, unless the sentry's laser has thrown him off already",
         {},
         [](const Player* p) { return p != nullptr; },
         60,
         "left_item"},
        {"on foot, take the hand again", {}, holding(tree, "Main"), 120, "right_item"},
        {"hop over the bicycle he left", {"right", "jump"}, frames(24)},
        {"run to the bridge (from wherever the laser threw him off)", {"right"}, past(80.3), 600},
        {"jump out over the gap (columns 82-85)", {"right", "jump"}, frames(20)},
        {"second jump at the top", {"right", "jump"}, frames(8)},
        {"land past the gap", {"right"}, landed_past(86)},
        {"run into the garage to the first pool (columns 112-115)", {"right"}, past(110.3)},
        {"jump the first pool", {"right", "jump"}, landed_past(116.5)},
        {"run past the first petrol man to the second pool (columns 126-129)", {"right"}, past(124.3)},
        {"jump the second pool", {"right", "jump"}, landed_past(130.5)},
        {"walk into the tunnel's mouth: it carries him under the hill", {"right"}, past(169), 400},
        {"walk past the supermarket's doors and across the vote square", {"right"}, past(276), 600},
        {"walk past Medorodor into the zone that shakes his shelf (column 290)", {"right"}, past(290.5)},
        {"the dahlia falls on him; he calms down and talks, and his dialog hands over the pencil",
         {},
         [global](const Player*) { return global->has_crayon; },
         900,
         "ui_accept",
         24},
        {"read his dialog to its end", {}, not_talking, 900, "ui_accept", 24},
        {"walk under the mushroom bed to just short of the talking mushroom (column 300)", {"right"}, past(297.7)},
        {"take the mouth (the item left of the hand)", {}, frames(4), 10, "left_item"},
        {"open the mouth on it, then talk", {}, talking(tree), 200, "action", 24},
        {"answer it and eat it: the trip starts", {}, tripping, 900, "ui_accept", 24},
        {"read the rest of its dialog", {}, not_talking, 900, "ui_accept", 24},
        {"take the hand again", {}, holding(tree, "Main"), 120, "right_item"},
        {"walk on past Mario, whom the trip shows", {"right"}, past(305), 400},
        {"jump onto the first ledge (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(310.5)},
        {"jump up onto the wheel's ledge (row 14), over the handyman's car", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on it, short of the wheel", {"right"}, landed_above(14.5)},
        {"walk up to the wheel", {"right"}, past(322.6)},
        {"turn the wheel by hand until it cuts", {}, wheel_cut(tree), 900, "action"},
        {"walk off the ledge onto the handyman's car: touching it, he boards it", {"right"}, boarded, 200},
        {"drive it past the cleared smoke into the stage end at the exit door",
         {"right"},
         node_past(tree, "Fin/VoitureBricoltou", 339),
         600},
        {"the stage's report drains, saves the level and opens the map", {}, in_scene(tree, "CarteUsine"), 6000},
    };
}

}  // namespace mir::test
