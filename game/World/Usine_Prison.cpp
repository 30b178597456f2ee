#include "game/World/Usine_Prison.h"

#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/common/level.h"

namespace mir::game {

void Usine_Prison::ready() {
    if (Transition* t = level::transition_of(this)) t->open(1.0, 0.25);
    if (SceneTree* tree = get_tree()) level::rest_dialog(*tree);
}

MIR_REGISTER_SCRIPT(Usine_Prison, "World/Usine_Prison") {}

}  // namespace mir::game
