// An area some levels keep where the gravity areas stand: its entry and exit do nothing.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class InverseGravite : public Area2D {
    MIR_CLASS(InverseGravite, Area2D)
public:
    void _on_body_entered(Node*) {}
    void _on_body_exited(Node*) {}
};

}  // namespace mir::game
