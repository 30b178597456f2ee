#include <string>

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_node.h"
#include "engine/ui/control.h"
#include "game/Global/Global.h"
#include "game/Mob/RH/Direction_Ressource_Humaine.h"
#include "game/Mob/RH/Medorodor_RH.h"
#include "game/Objects/Porte/Porte.h"
#include "game/Objects/RadioCassette/RadioCassette.h"
#include "game/Objects/Volant/VolantPollution.h"
#include "game/Player/Player.h"
#include "game/UI/MenuSelect/MenuSelect.h"
#include "game/UI/RadioCassetteMenu/RadioCassetteMenu.h"
#include "game/support/world_roads.h"

namespace mir::test {

using game::Player;
using namespace route;

namespace {

Node* level_node(SceneTree& tree, const char* path) {
    return tree.current_scene() ? tree.current_scene()->get_node_or_null(path) : nullptr;
}

template <class T>
T* level_as(SceneTree& tree, const char* path) {
    return dynamic_cast<T*>(level_node(tree, path));
}

// Medorodor's dialog while it runs (his child).
DialogNode* medorodor_dialog(SceneTree& tree) {
    Node* m = level_node(tree, "RH/Medorodor_RH");
    if (!m) return nullptr;
    for (Node* c : m->get_children())
        if (auto* d = dynamic_cast<DialogNode*>(c); d && !d->is_finished()) return d;
    return nullptr;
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
        // The HR office's radio hums at 150 Hz, in the red wave's band: recorded from its threshold.
        {"walk off the ledge, past the cleared smoke, to the HR office's threshold", {"right"}, past(261.5), 400},
        {"stand a moment in the radio's hum", {}, frames(20)},
        {"open the tool menu", {}, [&tree](const Player*) {
             auto* m = level_as<game::MenuSelect>(tree, "UI/RadioCassetteMenu/MenuSelect");
             return m && m->menu_ouvert;
         }, 60, "select"},
        {"point it at the radio-cassette (with the pencil, its entry has the focus)", {}, [&tree](const Player*) {
             auto* b = level_as<Control>(tree, "UI/RadioCassetteMenu/MenuSelect/Radiocassette");
             return b && b->has_focus();
         }, 60, "ui_left"},
        {"choose it: the deck opens", {}, [&tree](const Player*) {
             auto* panel = level_as<game::RadioCassetteMenu>(tree, "UI/RadioCassetteMenu");
             return panel && panel->radiocassette;
         }, 60, "ui_accept"},
        {"record", {}, [&tree](const Player*) {
             auto* deck = level_as<game::RadioCassette>(tree, "UI/RadioCassetteMenu/Couche/RadioCassette");
             return deck && deck->recording;
         }, 60, "rec"},
        {"two seconds of the hum", {}, frames(120)},
        {"close the deck: the take is saved", {}, [&tree](const Player*) {
             auto* panel = level_as<game::RadioCassetteMenu>(tree, "UI/RadioCassetteMenu");
             auto* deck = level_as<game::RadioCassette>(tree, "UI/RadioCassetteMenu/Couche/RadioCassette");
             return panel && deck && !panel->radiocassette && !deck->recording;
         }, 60, "select"},
        {"take the cassette", {}, holding("Cassette"), 300, "right_item"},
        {"throw it from there at the big chips: the first red hit opens the director's talk", {}, [&tree](const Player*) {
             return tree.is_paused();
         }, 600, "action", 48},
        {"through his talk: \"Jamais !\" starts the fight", {}, [&tree](const Player*) {
             auto* d = level_as<game::Direction_Ressource_Humaine>(tree, "RH/Direction_Ressource_Humaine");
             return !tree.is_paused() && d && d->en_baston;
         }, 900, "ui_accept"},
        {"throw on, one counted hit a throw, until the third chip is down and Medorodor is free "
         "(the director's letters knock the hero back)",
         {},
         [&tree](const Player*) {
             auto* m = level_as<game::Medorodor_RH>(tree, "RH/Medorodor_RH");
             return m && m->is_libre;
         },
         4000,
         "action",
         48},
        {"take the mouth", {}, holding("Bouche"), 300, "left_item"},
        {"walk back to the big chips' step", {"right"}, past(264.8), 600},
        {"jump it", {"right", "jump"}, landed_past(269.5)},
        {"walk up to Medorodor", {"right"}, past(289.5), 600},
        {"talk to him", {}, [&tree](const Player*) { return medorodor_dialog(tree) != nullptr; }, 200, "action"},
        {"read on to his question: the notebook is back", {}, [&tree](const Player*) {
             DialogNode* d = medorodor_dialog(tree);
             return d && d->runner().state() == DialogRunner::State::Choice;
         }, 900, "ui_accept"},
        {"down to \"Oui !\"", {}, [&tree](const Player*) {
             DialogNode* d = medorodor_dialog(tree);
             return d && d->box() && d->box()->selected() == 1;
         }, 60, "down"},
        {"choose it: the stage's report opens", {}, [&tree](const Player*) {
             auto* m = level_as<game::Medorodor_RH>(tree, "RH/Medorodor_RH");
             return m && m->report();
         }, 120, "ui_accept"},
        {"the report drains, saves the level and opens the map", {}, [&tree](const Player*) {
             return tree.current_scene() && tree.current_scene()->get_name() == "CarteUsine";
         }, 6000},
    };
}

}  // namespace mir::test
