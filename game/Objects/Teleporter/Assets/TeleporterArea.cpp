/*
 * Registers the paired teleporter, whose behaviour comes entirely from `TeleporterCore`.
 */
#include "game/Objects/Teleporter/Assets/TeleporterArea.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(TeleporterArea, "Objects/Teleporter/Assets/TeleporterArea") {}

}  // namespace mir::game
