// Creates the run state under the tree's root before the first scene.
#include "engine/app/app.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"

namespace mir::game {
namespace {

const bool boot_hook_set = [] {
    game_hooks().boot = [](SceneTree& tree, const AppOptions& opt) {
        // --lang FR|ENG stands for the device locale.
        if (opt.lang == "FR") OS::get().set_locale("fr_FR");
        if (opt.lang == "ENG") OS::get().set_locale("en_US");
        if (!Global::of(&tree)) tree.root()->add_child(std::make_unique<Global>());
    };
    return true;
}();

}  // namespace
}  // namespace mir::game
