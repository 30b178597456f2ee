/*
 * Builds the ordered legs that take the hero across a level: over gaps and a coded door, to a
 * wheel, through a recording and a fight, and by way of a dialog to the map. The goals are made
 * first as closures over the tree, then placed in the table beside the actions that should bring
 * them about. They read nodes at check time, so the table can be made before the level is entered.
 * The order matters: the hum must be recorded before there is a take to throw, and the fight must
 * free Medorodor before he is asked to talk.
 */
#include <string>

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_node.h"
#include "engine/ui/control.h"
#include "game/Mob/RH/Direction_Ressource_Humaine.h"
#include "game/Mob/RH/Medorodor_RH.h"
#include "game/Objects/Porte/Porte.h"
#include "game/Objects/RadioCassette/RadioCassette.h"
#include "game/Player/Player.h"
#include "game/UI/MenuSelect/MenuSelect.h"
#include "game/UI/RadioCassetteMenu/RadioCassetteMenu.h"
#include "game/support/road_goals.h"
#include "game/support/world_roads.h"

namespace mir::test {

using game::Player;
using namespace route;

namespace {

// The radio-cassette's panel in the level's HUD, and its deck.
constexpr const char* kPanel = "UI/RadioCassetteMenu";
constexpr const char* kDeck = "UI/RadioCassetteMenu/Couche/RadioCassette";

// Medorodor's dialog while it runs (his child).
DialogNode* medorodor_dialog(SceneTree& tree) {
    // Searched afresh at each call, so no goal holds a dialog pointer from one check to the next.
    Node* m = scene_node(tree, "RH/Medorodor_RH");
    if (!m) return nullptr;
    // A finished dialog may still be among the children; skipping it keeps an ended talk from
    // passing for a running one.
    for (Node* c : m->get_children())
        if (auto* d = dynamic_cast<DialogNode*>(c); d && !d->is_finished()) return d;
    return nullptr;
}

}  // namespace

// Columns are tiles of 16 px; the road is row 20, as tools/usine5_level.py draws it.
std::vector<RouteLeg> usine5_legs(SceneTree& tree) {
    // Absence is the signal here, so this also holds when no scene is loaded. It means something
    // only once the earlier legs have walked the hero through the level.
    Goal bar_lifted = [&tree](const Player*) { return !scene_node(tree, "Barriere"); };
    Goal door_open = [&tree](const Player*) {
        auto* door = scene_node<game::Porte>(tree, "Bureaux/Porte_Code");
        return door && door->isDoorOpen;
    };
    // The director's talk pauses the tree, which is how the first throwing leg learns that a hit
    // has counted.
    Goal paused = [&tree](const Player*) { return tree.is_paused(); };
    // Y grows downwards: 19 tiles are 304 px, so standing on the raised office around row 17 does
    // not count, nor does falling past that height before he touches the floor at row 20.
    Goal floor_below_door = [](const Player* p) {
        return p && p->is_on_floor() && p->get_global_position().y > 19 * kTile;
    };
    // The radio-cassette's panel and deck.
    Goal menu_open = [&tree](const Player*) {
        auto* m = scene_node<game::MenuSelect>(tree, "UI/RadioCassetteMenu/MenuSelect");
        return m && m->menu_ouvert;
    };
    // Focus is tested, not mere presence, because "ui_accept" in the next leg acts on the focused
    // entry.
    Goal deck_entry_focused = [&tree](const Player*) {
        auto* b = scene_node<Control>(tree, "UI/RadioCassetteMenu/MenuSelect/Radiocassette");
        return b && b->has_focus();
    };
    // The panel's own flag is read because its node is there whether the deck is open or closed.
    Goal deck_open = [&tree](const Player*) {
        auto* panel = scene_node<game::RadioCassetteMenu>(tree, kPanel);
        return panel && panel->radiocassette;
    };
    Goal recording = [&tree](const Player*) {
        auto* deck = scene_node<game::RadioCassette>(tree, kDeck);
        return deck && deck->recording;
    };
    // Both nodes must be found, so a missing panel is not taken for a closed one. The same state
    // exists before the deck is first opened, hence its place after the recording legs.
    Goal take_saved = [&tree](const Player*) {
        auto* panel = scene_node<game::RadioCassetteMenu>(tree, kPanel);
        auto* deck = scene_node<game::RadioCassette>(tree, kDeck);
        return panel && deck && !panel->radiocassette && !deck->recording;
    };
    // The HR fight and Medorodor's talk.
    Goal fight_begun = [&tree](const Player*) {
        auto* d = scene_node<game::Direction_Ressource_Humaine>(tree, "RH/Direction_Ressource_Humaine");
        // The flag alone is not enough: the pause must be over too, so that the next leg's throws
        // do not start during the talk.
        return !tree.is_paused() && d && d->en_baston;
    };
    Goal medorodor_free = [&tree](const Player*) {
        auto* m = scene_node<game::Medorodor_RH>(tree, "RH/Medorodor_RH");
        return m && m->is_libre;
    };
    Goal medorodor_talks = [&tree](const Player*) { return medorodor_dialog(tree) != nullptr; };
    // Reading on stops as soon as the runner waits for a choice, leaving the answer to the two
    // legs that follow.
    Goal at_question = [&tree](const Player*) {
        DialogNode* d = medorodor_dialog(tree);
        return d && d->runner().state() == DialogRunner::State::Choice;
    };
    // The selection is 1 on "Oui !"; waiting for it keeps "ui_accept" from confirming the entry
    // above. The box is checked first, as a running dialog may not have one.
    Goal on_yes = [&tree](const Player*) {
        DialogNode* d = medorodor_dialog(tree);
        return d && d->box() && d->box()->selected() == 1;
    };
    // The report is reached through Medorodor, so this stays false if he is not in the current
    // scene.
    Goal report_open = [&tree](const Player*) {
        auto* m = scene_node<game::Medorodor_RH>(tree, "RH/Medorodor_RH");
        return m && m->report();
    };
    // Take-offs before the gaps are 1.7 columns short of the edge: 74.3 for the gap starting at
    // 76, 106.3 for the one at 108. Landings ask for half a column beyond the far side: the first
    // gap ends at 79, so 79.5. For the two ledges, 17.5 tells row 17 from the road at row 20, and
    // 14.5 tells row 14 from row 17. The hand is taken before the door and still serves the wheel;
    // the cassette, then the mouth, replace it for the fight and the talk.
    return {
        {"walk up to the save-point character (column 10)", {"right"}, past(7)},
        {"jump over him", {"right", "jump"}, landed_past(12)},
        {"walk to the guard: he reads the picture and the bar lifts", {"right"}, bar_lifted, 900},
        {"jump over the guard, under the gate's wall", {"right", "jump"}, landed_past(36)},
        {"walk the bridge over the chip line to its first gap (columns 76-78)", {"right"}, past(74.3)},
        {"jump it", {"right", "jump"}, landed_past(79.5)},
        {"walk to the second gap (columns 108-110)", {"right"}, past(106.3)},
        {"jump it", {"right", "jump"}, landed_past(111.5)},
        {"walk under the catwalk, past the kick wheel, to the tall crate (columns 140-141)", {"right"}, past(138)},
        {"jump up", {"right", "jump"}, frames(20)},
        {"second jump over it", {"right", "jump"}, frames(8)},
        {"land past it", {"right"}, landed_past(142.5)},
        {"walk past the work-force office to the cupboard (column 182)", {"right"}, past(179.6)},
        {"jump it", {"right", "jump"}, landed_past(184)},
        {"walk under the computers' mezzanine to the raised office (column 206)", {"right"}, past(203.5)},
        {"jump onto it", {"right", "jump"}, landed_above(17.5)},
        {"walk up to the coded door", {"right"}, past(225.8)},
        {"take the hand again, for the door", {}, holding(tree, "Main"), 200, "left_item"},
        {"open it by hand", {}, door_open, 200, "action"},
        {"walk through the door and drop to the floor", {"right"}, floor_below_door},
        {"walk to the first ledge (columns 237-240)", {"right"}, past(235.3)},
        {"jump onto the first ledge (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(239.5)},
        {"jump up onto the wheel's ledge (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on it, short of the wheel", {"right"}, landed_above(14.5)},
        {"walk up to the wheel", {"right"}, past(248.6)},
        {"turn the wheel by hand until it cuts", {}, wheel_cut(tree), 900, "action"},
        // The HR office's radio hums at 150 Hz, in the red wave's band: recorded from its threshold.
        {"walk off the ledge, past the cleared smoke, to the HR office's threshold", {"right"}, past(261.5), 400},
        {"stand a moment in the radio's hum", {}, frames(20)},
        {"open the tool menu", {}, menu_open, 60, "select"},
        {"point it at the radio-cassette (the pencil's entry comes first)", {}, deck_entry_focused, 60, "ui_left"},
        {"choose it: the deck opens", {}, deck_open, 60, "ui_accept"},
        {"record", {}, recording, 60, "rec"},
        {"two seconds of the hum", {}, frames(120)},
        {"close the deck: the take is saved", {}, take_saved, 60, "select"},
        {"take the cassette", {}, holding(tree, "Cassette"), 300, "right_item"},
        // The first red hit opens the director's talk; a counted hit calls the cassette back.
        {"throw it from there at the big chips", {}, paused, 600, "action", 48},
        {"through his talk: \"Jamais !\" starts the fight", {}, fight_begun, 900, "ui_accept"},
        {"throw on until the third chip is down: Medorodor is free", {}, medorodor_free, 4000, "action", 48},
        {"take the mouth", {}, holding(tree, "Bouche"), 300, "left_item"},
        {"walk back to the big chips' step", {"right"}, past(264.8), 600},
        {"jump it", {"right", "jump"}, landed_past(269.5)},
        {"walk up to Medorodor", {"right"}, past(289.5), 600},
        {"talk to him", {}, medorodor_talks, 200, "action"},
        {"read on to his question: the notebook is back", {}, at_question, 900, "ui_accept"},
        {"down to \"Oui !\"", {}, on_yes, 60, "down"},
        {"choose it: the stage's report opens", {}, report_open, 120, "ui_accept"},
        {"the report drains, saves the level and opens the map", {}, in_scene(tree, "CarteUsine"), 6000},
    };
}

}  // namespace mir::test
