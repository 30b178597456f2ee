/*
 * Makes predicates that read the live tree at each check and answer false while the scene or node
 * they need is absent. They keep the tree by reference and names as bare pointers, so both must
 * outlive the goal.
 */
#include "game/support/road_goals.h"

#include "engine/dialog/dialog_system.h"
#include "game/Global/Global.h"
#include "game/Objects/Volant/VolantPollution.h"

namespace mir::test::route {

Goal on_scene_file(SceneTree& tree, const char* path) {
    return [&tree, path](const game::Player*) {
        return tree.current_scene() && tree.current_scene()->scene_file_path() == path;
    };
}

Goal in_scene(SceneTree& tree, const char* name) {
    return [&tree, name](const game::Player*) { return tree.current_scene() && tree.current_scene()->get_name() == name; };
}

Goal wheel_cut(SceneTree& tree, const char* path) {
    return [&tree, path](const game::Player*) {
        auto* w = scene_node<game::VolantPollutionGros>(tree, path);
        return w && w->pollution_coupee;
    };
}

Goal phase_is(SceneTree& tree, bool phase) {
    return [&tree, phase](const game::Player*) { return game::Global::of(&tree)->block_switch == phase; };
}

Goal holding(SceneTree& tree, const char* item) {
    return [&tree, item](const game::Player*) { return game::Global::of(&tree)->selected_item == item; };
}

Goal talking(SceneTree& tree) {
    return [&tree](const game::Player*) {
        return DialogVariables::value_text(tree.service<DialogSystem>().get_variable("Mecanique/DialogueEnCours")) ==
               "1";
    };
}

// The count lives in the closure and goes up once per check, so a copied goal carries its own
// count. With 30, a hop after 29 good checks starts again from 0.
Goal steady(int ticks) {
    return [n = 0, ticks](const game::Player* p) mutable {
        n = p && p->is_on_floor() && !p->musele && !p->mort ? n + 1 : 0;
        return n >= ticks;
    };
}

}  // namespace mir::test::route
