#include "game/game.h"

#include <memory>

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/common/input_actions.h"

namespace mir::game {

GameHooks hooks() {
    GameHooks h;
    h.title = "Mirdolan";
    h.description = "Mirdolan, a 2D platform game";
    h.message_prefix = "mirdolan";
    h.identity = {.organisation = "Mirdolan", .folder = "mirdolan", .env_prefix = "MIRDOLAN"};
    h.content_dir = MIRDOLAN_CONTENT_DIR;
    h.first_scene = "UI/Intro_logo";
    h.boot = boot;
    return h;
}

void boot(SceneTree& tree, const AppOptions& /*options*/) {
    // Who the game is to the OS (the program has said so already; tests boot trees of their own).
    OS::get().set_identity(hooks().identity);
    // --lang is applied to the locale by the program before this runs; the run state reads it.
    install_project_actions(Input::of(tree).map());
    if (!Global::of(&tree)) tree.root()->add_child(std::make_unique<Global>());
}

}  // namespace mir::game
