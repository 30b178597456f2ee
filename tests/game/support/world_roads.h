// Each world's road on foot as legs for a LevelRoute, from the hero standing at the level's start
// (its wipe open) to the world map its stage end opens. The world walk tests walk one each; the
// new-game road walks them one after another in one tree. Goals look the level's nodes up when
// they are checked, so the legs can be made before their level is entered.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "game/support/level_route.h"

namespace mir::test {

// From the logo with no save: the title, the play menu's new game, the intro skipped, the map.
std::vector<RouteLeg> new_game_legs(SceneTree& tree);
// The world map, once it is up, to `portal` (under Lumieres/Portails) and into the world it opens
// (root `world`), whose wipe has opened with the hero at its start: `across` until the avatar is
// level with the portal, then `upright` ("up", "down" or none) onto it, and "action".
std::vector<RouteLeg> map_to_portal(SceneTree& tree, const char* portal, const char* world, const char* across,
                                    const char* upright);
// With the pencil, anywhere the HUD carries the tool menu: the notebook opened, a glider drawn and
// saved as a drawing with its picture (what world 5's gate guard reads), the notebook closed.
std::vector<RouteLeg> notebook_drawing_legs();

// World 1: the tutorial, the seeds, up the tower and gliding over the chasm, the moat's switch, the
// drone yard, the roofs' pillars and the large wheel, to the stage end.
std::vector<RouteLeg> usine1_legs(SceneTree& tree);
// World 2 and the handyman's interlude. `phase_at_entry`: the switch blocks' phase as the level
// opens (true on a fresh game, false after world 1's moat switch).
std::vector<RouteLeg> usine2_legs(SceneTree& tree, bool phase_at_entry);
// World 3: the hall, the music hall, the phase switch (jumped at only when it still has to turn),
// the machine room, the pits, the garden terrace and the large wheel, to the stage end.
std::vector<RouteLeg> usine3_legs(SceneTree& tree, bool phase_at_entry);
// World 4 (walked goal first): the bicycle, the bridge, the garage, the tunnel, the supermarket,
// the vote square, Medorodor's pencil, the mushroom's trip, the large wheel and the handyman's car.
std::vector<RouteLeg> usine4_legs(SceneTree& tree);
// World 7: the wheel that turns the pig boss hostile, his burst in his machine with the first
// walls, the tube, the robot pig's chase, the last cage whose giver opens "nature", the stage end.
// `past_the_walls` runs once the hero is past the wall-breaking area (to read the level's events).
std::vector<RouteLeg> usine7_legs(SceneTree& tree, std::function<void()> past_the_walls = {});
// The nature world from its station along the credits train to the logo screen.
std::vector<RouteLeg> usine_fin_legs(SceneTree& tree);
// World 5: the gate's guard (a drawing picture in the user folder lifts his bar), the bridge over
// the chip line, the office floor and its coded door, the large wheel; at the HR office's threshold
// the office radio's hum recorded (the hero holds the radio-cassette) and thrown at the big chips
// until Medorodor is free, his talk ("Oui !") and the report, to the world map.
std::vector<RouteLeg> usine5_legs(SceneTree& tree);
// World 6: the ground floor, the pool's bridge, the pet line, the climb, the gear passage, the
// disco, where the pets' radio is recorded, the boss beaten with that take's red waves, and the
// large wheel, to the stage end. The hero needs the radio-cassette. Walk them goal first
// (`LevelRoute(tree, true)`): the step onto the tool selector's radio-cassette entry must tap only
// when the pencil's entry has the focus.
std::vector<RouteLeg> usine6_legs(SceneTree& tree);

}  // namespace mir::test
