/*
 * Starts the "guette" animation when the node is ready; nothing else is bound.
 */
#include "game/World/decors/usine/fenetre/Fenetre.h"

#include "game/common/node_util.h"

namespace mir::game {

void Fenetre::ready() { util::play_animation(this, "AnimationPlayer", "guette"); }

MIR_REGISTER_SCRIPT(Fenetre, "World/decors/usine/fenetre/Fenetre") {}

}  // namespace mir::game
