// The nodes a creature's script reads from its scene: a scene that lacks one prints one line
// naming it (once, when the creature enters the tree), and the script skips what needs it.
#pragma once

#include <initializer_list>

namespace mir {
class Node;
}

namespace mir::game::util {

// Prints "<scene>: no node <path>" for each path missing under `n`; the number missing.
int report_missing(const Node* n, std::initializer_list<const char*> paths);

}  // namespace mir::game::util
