// Push-back zone: a body of the group "player" entering is moved `distance_retour` px left.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Zone_Retour_Arriere : public Area2D {
    MIR_CLASS(Zone_Retour_Arriere, Area2D)
public:
    double distance_retour = 900;
    void ready() override;
    void _on_body_entered(Node* body);
};

}  // namespace mir::game
