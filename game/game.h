// The game as the program sees it: its names (window title, user folder, message prefix,
// environment variables), its content folder, its first scene and its boot step. app/main.cpp
// hands these to the engine: `run_app(argc, argv, game::hooks())`.
#pragma once

#include "engine/app/app.h"

namespace mir::game {

GameHooks hooks();

// What runs once the tree exists, before the first scene: the project's input actions, then the
// run state `Global` under the root (kept across every scene change). The hooks' boot step;
// tests call it on their own trees.
void boot(SceneTree& tree, const AppOptions& options);

}  // namespace mir::game
