/*
 * Starts the crow's single animation once; no code runs per frame.
 */
#include "game/World/decors/animaux/CorneilleNid.h"

#include "game/common/node_util.h"

namespace mir::game {

void CorneilleNid::ready() { util::play_animation(this, "AnimatedSprite", "idle"); }

MIR_REGISTER_SCRIPT(CorneilleNid, "World/decors/animaux/CorneilleNid") {}

}  // namespace mir::game
