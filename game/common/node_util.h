// By-name helpers for the nodes a script's scene may or may not hold: sounds, animations,
// visibility, captions, focus and button signals, shared by the menus, the HUD, the map and the
// level scripts.
//
// One rule for all of them: `path` is a node path under `n` ("." for `n` itself); a missing node,
// or a node of a kind the helper does not handle, is skipped without a line, and the queries
// answer false or "". Which kinds each helper handles:
// - sounds: any sound player (plain or positional), played from its start;
// - animations: an AnimationPlayer or AnimatedSprite at `path`, or the AnimationPlayer child of
//   the node at `path`; an AnimationPlayer without that animation is left as it is;
// - visibility: canvas items and canvas layers;
// - captions: Button, Label and Label2D;
// - focus: a control in the tree that takes focus and is not hidden itself (its parents may still
//   be, as a menu that opens with an animation gives the focus before it shows).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/common/child_ref.h"

namespace mir {
class AnimatedSprite;
class AnimationPlayer;
class Node;
class Node2D;
class SceneTree;
}  // namespace mir

namespace mir::game::util {

void play_sound(Node* n, const std::string& path);
void stop_sound(Node* n, const std::string& path);
// False when nothing was played.
bool play_animation(Node* n, const std::string& path, const std::string& animation);
// `play_animation` on a child played every tick, the child kept between calls (game/common/child_ref.h).
class KeptAnimation {
public:
    explicit KeptAnimation(const std::string& name) : name_(name), sprite_(name), player_(name) {}
    bool play(Node& owner, const std::string& animation);

private:
    std::string name_;
    ChildRef<AnimatedSprite> sprite_;
    ChildRef<AnimationPlayer> player_;
};
// The animation the node at `path` shows ("" when none).
std::string current_animation(Node* n, const std::string& path);

void set_shown(Node* n, const std::string& path, bool shown);
bool is_shown(Node* n, const std::string& path);

void set_caption(Node* n, const std::string& path, const std::string& text);
std::string caption(Node* n, const std::string& path);

void focus(Node* n, const std::string& path);

// Connects the node's `signal` ("pressed", "button_down", "focus_entered"...) to `fn`; false when
// there is no such node.
bool on_signal(Node* n, const std::string& path, const std::string& signal, std::function<void()> fn);

// Calls `method` on `target` when it has it (the game's cross-object rule: test, then call);
// true when called.
bool call_if_has(Node* target, const std::string& method, const Args& args = {});
// The same with a method of `n` by name ("_on_Zone_body_entered"): the signal's arguments reach it.
bool connect_method(Node* n, const std::string& path, const std::string& signal, const std::string& method);

// The named sound players under `n` start again each time they finish (a loop of a stream that
// has none).
void loop_sounds(Node* n, std::initializer_list<const char*> paths);

// Whether `n` is in a tree and not about to be freed.
bool is_kept(const Node* n);
// Handles to the members of a group, taken once: a walk that frees some members skips them.
std::vector<NodeRef> group_members(SceneTree* tree, const std::string& group);
// The member of `group` (a 2D node) nearest to the world point `p`, the first in group order on
// equal distances; null when there is none.
Node2D* nearest_in_group(SceneTree* tree, const std::string& group, Vector2 p);

}  // namespace mir::game::util
