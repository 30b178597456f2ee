// The project's input map: the actions the game reads, with the bindings that lie outside the
// run state's per-language table (the nine play actions get their keys and pad buttons from the
// run state at start-up).
#pragma once

#include <string>
#include <vector>

namespace mir {
class InputMap;
}

namespace mir::game {

// "up", "down", "left", "right", "action", "jump", "left_item", "right_item", "pause".
const std::vector<std::string>& play_actions();

// Adds every project action that the map lacks ("select", "start", "fullscreen", the shoulder
// actions "LB", "LT", "RB", "RT" and the unbound "null" besides the play actions) and binds the
// non-table ones to their keys and pad buttons. Existing actions keep their bindings.
void install_project_actions(InputMap& map);

}  // namespace mir::game
