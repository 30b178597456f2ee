// Return point: touching it makes it the one member of the group "zone_retour", where the hero
// comes back after losing a life.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Zone_Retour : public Area2D {
    MIR_CLASS(Zone_Retour, Area2D)
public:
    void ready() override;
    void _on_body_entered(Node* body);
};

}  // namespace mir::game
