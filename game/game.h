// The game's identity for the platform layer (window title, user data folder name) and its boot
// step.
#pragma once

namespace mir {
class SceneTree;
struct AppOptions;
}  // namespace mir

namespace mir::game {
inline constexpr const char* kTitle = "Mirdolan";
inline constexpr const char* kOrg = "Mirdolan";
inline constexpr const char* kAppFolder = "mirdolan";

// What runs once the tree exists, before the first scene: the project's input actions, then the
// run state `Global` under the root (kept across every scene change). Installed as the
// program's boot hook; tests call it on their own trees.
void boot(SceneTree& tree, const AppOptions& options);
}  // namespace mir::game
