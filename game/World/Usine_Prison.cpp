/*
 * Registers the prison controller, which runs entirely on its base's entry sequence.
 */
#include "game/World/Usine_Prison.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Usine_Prison, "World/Usine_Prison") {}

}  // namespace mir::game
