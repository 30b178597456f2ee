#include "game/World/Usine5.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Usine5, "World/Usine5") {}

}  // namespace mir::game
