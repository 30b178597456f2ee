#include "game/World/World.h"

#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/level.h"

namespace mir::game {

void World::ready() {
    if (Global* g = Global::of(this)) {
        g->text_box.clear();
        g->connect("blocks_switched", Callable(this, "calculate_switch_blocks"));
    }
    calculate_switch_blocks();
    if (Transition* t = level::transition_of(this)) t->open(1.0);
}

void World::process(double) {
    SceneTree* tree = get_tree();
    if (tree && Input::of(*tree).is_action_just_pressed("pause")) tree->change_scene(kQuitScene);
}

MIR_REGISTER_SCRIPT(World, "World/World") { c.method("calculate_switch_blocks", &World::calculate_switch_blocks); }

}  // namespace mir::game
