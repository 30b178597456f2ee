// Helpers shared by the level machines (switches, gears, doors, lifts, lasers): shape switches,
// scenes instanced with a line when missing and nodes added elsewhere at the end of the frame. The scenes they open are in game/common/names.
#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"

namespace mir {
class Node;
class SceneTree;
}  // namespace mir

namespace mir::game::mech {

// Where a level keeps its item pad.
inline constexpr const char* kActionPadPath = "UI/Manette_action";

// The node passed as the first argument of an area or body signal, or null.
Node* node_arg(const Args& a);
bool is_player(const Node* body);
// Enables or disables every collision shape directly under `owner` (now, or at the end of the
// frame when `deferred`).
void set_shapes_enabled(Node* owner, bool on, bool deferred = false);
// Instances `scene` (null and one line when it is missing or broken).
std::unique_ptr<Node> instance(const std::string& scene);
// Adds `n` under `parent` at the end of the frame (skipped if `parent` is gone by then); the
// global position is set once it is in place when `at` is given.
void add_deferred(Node* parent, std::unique_ptr<Node> n, const Vector2* at = nullptr);
// The screen's environment (glow settings), or null.
Node* environment(SceneTree* tree);

}  // namespace mir::game::mech
