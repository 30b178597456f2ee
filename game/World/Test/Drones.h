// The controller of the drones' test level (scene "World/Test/Drones"): the cassette level's
// hand-out (the umbrella among the tools) and tool stepping.
#pragma once

#include "game/World/Test/Cassette.h"

namespace mir::game {

class DronesLevel : public CassetteLevel {
    MIR_CLASS(DronesLevel, CassetteLevel)
};

}  // namespace mir::game
