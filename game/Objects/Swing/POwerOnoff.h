// The music swing's on/off control: a trigger area under the swing; the hand switches the
// swing's power as the power zone does.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class POwerOnoff : public Area2D {
    MIR_CLASS(POwerOnoff, Area2D)
public:
    void ouvre_porte();
};

}  // namespace mir::game
