#include <string>

#include "engine/ui/control.h"
#include "game/Global/Global.h"
#include "game/Mob/Lapiwifi_Boss.h"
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

// First columns of the sections, as tools/usine6_level.py draws them.
constexpr double kPool = 40, kLine = 90, kClimb = 122, kDisco = 160, kBoss = 210, kFin = 260;
constexpr double kRadio = 188;  // the pets' radio at the disco's end
// Where he throws from: his cassettes fly over the boss's impact zone, and he stands clear of its
// left electric zone (columns 233.75 to 241.25).
constexpr double kThrowSpot = kBoss + 33.5;

}  // namespace

// Columns are tiles of 16 px; the floor is row 20.
std::vector<RouteLeg> usine6_legs(SceneTree& tree) {
    return {
        {"walk the ground floor past its pets to the pool", {"right"}, past(kPool - 1), 600},
        {"cross the plank bridge over the goldfish", {"right"}, past(kPool + 21), 600},
        {"under the pet drones, through the cassette zone, the wind shaft and the laser", {"right"}, past(kLine),
         900},
        {"along the pet line into `stop_barl`", {"right"}, past(kClimb - 2), 900},
        {"stand a moment on the floor", {}, steady(20), 300},
        {"back up to the climb if a barrel or a pet pushed him off", {"right"}, past(kClimb - 2), 300},
        {"jump onto the climb's step (row 17)", {"right", "jump"}, landed_above(17.5)},
        {"run along it", {"right"}, past(kClimb + 2.5)},
        {"jump up to the gear passage (row 14)", {"right", "jump"}, frames(22)},
        {"double jump to reach it", {"right", "jump"}, frames(8)},
        {"land on the upper floor", {"right"}, landed_above(14.5)},
        {"through the gear passage and down into the disco", {"right"}, landed_past(kDisco + 1), 900},
        // The radio-cassette's panel opens through the tool selector ("select", then its entry),
        // where "rec" starts a take and "select" again closes it and keeps the take as a cassette.
        {"across the disco, picking up its spare umbrella, to the pets' radio at its end", {"right"},
         past(kRadio - 0.5), 900},
        {"stand by the radio", {}, steady(20), 300},
        {"open the tool selector",
         {},
         [&tree](const Player*) {
             auto* m = scene_node<game::MenuSelect>(tree, "UI/RadioCassetteMenu/MenuSelect");
             return m && m->menu_ouvert;
         },
         120,
         "select"},
        // With the pencil owned too, the pencil's entry has the focus; else this one has it already,
        // and a tap would step past it (so these legs are walked goal first).
        {"step onto the radio-cassette's entry",
         {},
         [&tree](const Player*) {
             auto* e = scene_node<Control>(tree, "UI/RadioCassetteMenu/MenuSelect/Radiocassette");
             return e && e->has_focus();
         },
         120,
         "ui_left"},
        {"open the radio-cassette",
         {},
         [&tree](const Player*) {
             auto* panel = scene_node<game::RadioCassetteMenu>(tree, "UI/RadioCassetteMenu");
             return panel && panel->radiocassette;
         },
         120,
         "ui_accept"},
        {"record the radio's red hum",
         {},
         [&tree](const Player*) {
             auto* deck = scene_node<game::RadioCassette>(tree, "UI/RadioCassetteMenu/Couche/RadioCassette");
             return deck && deck->recording;
         },
         120,
         "rec"},
        {"two seconds of it", {}, frames(120)},
        {"close the panel: the take is kept as a cassette",
         {},
         [&tree](const Player*) {
             auto* panel = scene_node<game::RadioCassetteMenu>(tree, "UI/RadioCassetteMenu");
             return panel && !panel->radiocassette && game::Global::of(&tree)->get_item_count("cassette") > 0;
         },
         120,
         "select"},
        {"take the cassette", {}, holding(tree, "Cassette"), 300, "right_item"},
        // A throw plays the selected slot; the newest take is the first (earlier ones move down).
        {"select the new take's slot", {}, [&tree](const Player*) { return game::Global::of(&tree)->selected_K7 == 0; },
         120, "LT"},
        {"under the wifi turret into the boss hall, up to the boss", {"right"}, past(kThrowSpot), 900},
        // Each wave the boss takes strikes its ten pipes; once nine have broken, the next wave cracks
        // its skull and eight more break its belly. A wave a second keeps it busy taking them.
        {"throw the red waves at the boss until it is beaten",
         {},
         [&tree](const Player*) {
             auto* boss = scene_node<game::Lapiwifi_Boss>(tree, "Boss/Lapiwifi_Boss");
             return boss && boss->coupfinal >= game::Lapiwifi_Boss::FINAL_HITS;
         },
         3600,
         "action",
         60},
        {"through the boss hall to the end", {"right"}, past(kFin - 1), 900},
        {"take the hand again", {}, holding(tree, "Main"), 200, "left_item"},
        {"walk up to the wheel's housing", {"right"}, past(kFin + 18.2), 600},
        // Held against its housing, he would walk back to it were he pushed off.
        {"turn the wheel by hand until it cuts", {"right"}, wheel_cut(tree), 1800, "action"},
        {"jump over the housing", {"right", "jump"}, frames(20)},
        {"double jump", {"right", "jump"}, frames(8)},
        {"walk off the ledge, past the cleared smoke, to the stage end", {"right"}, in_scene(tree, "CarteUsine"), 6000},
    };
}

}  // namespace mir::test
