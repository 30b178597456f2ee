// Small by-name conveniences for the HUD, map and level scripts: sounds, animations, focus and
// captions of child nodes that the scenes may or may not hold (a missing node is skipped).
#pragma once

#include <string>

namespace mir {
class Node;
}

namespace mir::game::util {

// Plays the sound player (plain or positional) at `path` under `n`, from its start.
void play_sound(Node* n, const std::string& path);
// Plays `animation` on an AnimationPlayer or AnimatedSprite at `path` under `n`; false when
// there is no such node or animation.
bool play_animation(Node* n, const std::string& path, const std::string& animation);
// The animation an AnimationPlayer or AnimatedSprite at `path` shows ("" when none).
std::string current_animation(Node* n, const std::string& path);
// Gives the keyboard focus to the control at `path` when it can take it.
void focus(Node* n, const std::string& path);
// Shows or hides the node at `path` (canvas items, canvas layers).
void set_shown(Node* n, const std::string& path, bool shown);
bool is_shown(Node* n, const std::string& path);
// Caption of a Button or Label at `path`.
void set_caption(Node* n, const std::string& path, const std::string& text);
std::string caption(Node* n, const std::string& path);

}  // namespace mir::game::util
