// The prison test level's gate stand-in: a member of "player" passing it swaps in or out of the
// group "fugitif", as the prison's gate does, so the guards beyond it taser the escaped prisoner.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class Portail_Prison : public Area2D {
    MIR_CLASS(Portail_Prison, Area2D)
public:
    void ready() override;
    void _on_body_entered(Node* body);
};

}  // namespace mir::game
