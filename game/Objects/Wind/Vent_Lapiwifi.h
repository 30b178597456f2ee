// The wind of the robot-pet rooms: the plain wind without particle fitting, with two looping
// sounds.
#pragma once

#include "game/Objects/Wind/Assets/Wind.h"

namespace mir::game {

class Vent_Lapiwifi : public Wind {
    MIR_CLASS(Vent_Lapiwifi, Wind)
protected:
    void setup() override {
        loop_sound("Son");
        loop_sound("Son2");
    }
};

}  // namespace mir::game
