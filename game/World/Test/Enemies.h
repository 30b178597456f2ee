// The controller of the enemies' test level (scene "World/Test/Enemies"): the robots' test level's
// hand-out and tool stepping, the radio-cassette selected from the start.
#pragma once

#include "game/World/Test/Robots.h"

namespace mir::game {

class EnemiesLevel : public RobotsLevel {
    MIR_CLASS(EnemiesLevel, RobotsLevel)
};

}  // namespace mir::game
