// The paired teleporter: a body with `teleport` that jumps inside (or enters, without
// `require_jump`) goes to the global position of the node at `destination`.
#pragma once

#include "game/Objects/Teleporter/teleporter_core.h"

namespace mir::game {

class TeleporterArea : public TeleporterCore {
    MIR_CLASS(TeleporterArea, TeleporterCore)
};

}  // namespace mir::game
