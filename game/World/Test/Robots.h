// The controller of the robots' test level (scene "World/Test/Robots"): the cassette level's
// hand-out and tool stepping, with the radio-cassette selected from the start.
#pragma once

#include "game/World/Test/Cassette.h"

namespace mir::game {

class RobotsLevel : public CassetteLevel {
    MIR_CLASS(RobotsLevel, CassetteLevel)
public:
    void ready() override;
};

}  // namespace mir::game
