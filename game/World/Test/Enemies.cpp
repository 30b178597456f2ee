/*
 * Only registers the controller under its level's script name; behaviour is inherited.
 */
#include "game/World/Test/Enemies.h"

#include "game/common/names.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(EnemiesLevel, names::kEnemiesTestLevel) {}

}  // namespace mir::game
