// A hazard for test and training levels: a body of the group "player" entering gets the damage
// verb named by `verbe` (when it has it); "impact" and "MasqueObligatoire" get `force`.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Zone_Degats : public Area2D {
    MIR_CLASS(Zone_Degats, Area2D)
public:
    std::string verbe = "electrocute";
    Vector2 force{-200, -100};
    void ready() override;
    void _on_body_entered(Node* body);
};

}  // namespace mir::game
