/*
 * Starts the "tele" animation when the node is ready; no property or method is bound.
 */
#include "game/World/decors/usine/affiches/affiche_masque.h"

#include "game/common/node_util.h"

namespace mir::game {

void affiche_masque::ready() { util::play_animation(this, "AnimationPlayer", "tele"); }

MIR_REGISTER_SCRIPT(affiche_masque, "World/decors/usine/affiches/affiche_masque") {}

}  // namespace mir::game
