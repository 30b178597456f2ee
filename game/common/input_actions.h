// The project's input map: the actions the game reads, with the bindings that lie outside the
// run state's per-language table (the nine play actions get their keys and pad buttons from the
// run state at start-up).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/input_event.h"

namespace mir {
class InputMap;
}

namespace mir::game {

// "up", "down", "left", "right", "action", "jump", "left_item", "right_item", "pause".
const std::vector<std::string>& play_actions();

// The project's own pad bindings of the play actions (the pad's play buttons, Start on "pause",
// the d-pad and left stick on the four directions): they lie outside the per-language table, so
// a reset of the table puts them back beside its defaults.
const std::vector<std::pair<std::string, InputEvent>>& project_pad_bindings();
void bind_project_pad(InputMap& map, const std::string& action);

// Adds every project action that the map lacks ("select", "start", "fullscreen", the top-down
// test bodies' "space" and "arrose", the tape
// sampler's actions below and the unbound "null" besides the play actions) and binds the
// non-table ones to their keys and pad buttons. Existing actions keep their bindings.
void install_project_actions(InputMap& map);

// The tape sampler's actions ("rec", "play", "loop", "reverse", the start and end points, pitch,
// resolution, volume, and the shoulder actions), added where the map lacks them (so a deck in a
// bare tree has them too): R, P, G, F, 5 to 8, 9 / 0, U / J, Page Up / Page Down, 1 to 4 and the
// pad's shoulders and triggers.
void install_deck_actions(InputMap& map);

// The notebook's and the Life grids' actions: the two sticks as "joy_left_*" (pencil; also the
// keypad's 4, 6, 8, 2) and "joy_right_*" (Life cursor; also Home, End, Insert, Delete), and
// "click" (left mouse button).
void install_drawing_actions(InputMap& map);

}  // namespace mir::game
