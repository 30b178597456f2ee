// What the level hazards share: a sound that starts when the hazard enters the level and again
// each time it finishes (while `keep` says so), and the fire verbs a burning thing gives.
#pragma once

#include <functional>
#include <string>

namespace mir {
class Node;
}

namespace mir::game::hazard {

void loop_sound(Node* owner, const std::string& path, const std::function<bool()>& keep = {});
// `feu()` and `feu_final()` on a body, then `feu()` on its parent, each where answered.
void burn(Node* body);

}  // namespace mir::game::hazard
