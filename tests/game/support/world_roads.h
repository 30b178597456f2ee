// Each world's road on foot as legs for a LevelRoute, from the hero standing at the level's start
// (its wipe open) to the world map its stage end opens. The world walk tests walk one each; the
// new-game road walks them one after another in one tree. Goals look the level's nodes up when
// they are checked, so the legs can be made before their level is entered.
#pragma once

#include <vector>

#include "engine/scene/scene_tree.h"
#include "game/support/level_route.h"

namespace mir::test {

// World 1: the tutorial, the seeds, up the tower and gliding over the chasm, the moat's switch, the
// drone yard, the roofs' pillars and the large wheel, to the stage end.
std::vector<RouteLeg> usine1_legs(SceneTree& tree);
// World 2 and the handyman's interlude. `phase_at_entry`: the switch blocks' phase as the level
// opens (true on a fresh game, false after world 1's moat switch).
std::vector<RouteLeg> usine2_legs(SceneTree& tree, bool phase_at_entry);
// World 3: the hall, the music hall, the phase switch (jumped at only when it still has to turn),
// the machine room, the pits, the garden terrace and the large wheel, to the stage end.
std::vector<RouteLeg> usine3_legs(SceneTree& tree, bool phase_at_entry);
// World 6: the ground floor, the pool's bridge, the pet line, the climb, the gear passage, the
// disco, where the pets' radio is recorded, the boss beaten with that take's red waves, and the
// large wheel, to the stage end. The hero needs the radio-cassette. Walk them goal first
// (`LevelRoute(tree, true)`): the step onto the tool selector's radio-cassette entry must tap only
// when the pencil's entry has the focus.
std::vector<RouteLeg> usine6_legs(SceneTree& tree);

}  // namespace mir::test
