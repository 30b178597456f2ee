#include "game/game.h"

#include <memory>

#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/input_actions.h"

namespace mir::game {

void boot(SceneTree& tree, const AppOptions& /*options*/) {
    // --lang is applied to the locale by the program before this runs; the run state reads it.
    install_project_actions(Input::of(tree).map());
    if (!Global::of(&tree)) tree.root()->add_child(std::make_unique<Global>());
}

namespace {
const bool boot_hook_set = [] {
    game_hooks().boot = boot;
    game_hooks().first_scene = "UI/Intro_logo";
    return true;
}();
}  // namespace

}  // namespace mir::game
