// Helpers shared by the level machines (switches, gears, doors, lifts, lasers): optional child
// hooks, by-name calls that are skipped when the target lacks the method, shape switches and
// nodes added elsewhere at the end of the frame. Scene names the machines open are here too.
#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"

namespace mir {
class Node;
class SceneTree;
}  // namespace mir

namespace mir::game::mech {

// Scenes the machines create.
inline constexpr const char* kEnemyCarScene = "Mob/Voiture";
inline constexpr const char* kActionPadScene = "UI/Manette/Manette_action";
inline constexpr const char* kActionPadPath = "UI/Manette_action";
inline constexpr const char* kLaserScene = "Objects/laser/laser";
inline constexpr const char* kTurretLaserScene = "Objects/laser/laser_fix";
inline constexpr const char* kTurretLaserMirroredScene = "Objects/laser/laser_fix2";
inline constexpr const char* kBombScene = "Objects/Armes/Bombe";

// Connects `signal` of the child at `path` to `method` of `self`; a missing child is skipped.
void hook(Node* self, const std::string& path, const std::string& signal, const std::string& method);
// The node passed as the first argument of an area or body signal, or null.
Node* node_arg(const Args& a);
bool is_player(const Node* body);
// Calls `method` when `n` offers it; true when it was called.
bool call_if(Node* n, const std::string& method, Args args = {});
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
