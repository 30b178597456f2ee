// Boost gem: gives a dash to a body that has `boost`; it hides until `Cooldown` ends, and only
// when the dash really started.
#pragma once

#include "engine/physics/area_2d.h"

namespace mir::game {

class BoostGem : public Area2D {
    MIR_CLASS(BoostGem, Area2D)
public:
    bool active = true;
    void ready() override;
    void process(double dt) override;
    void _on_body_entered(Node* body);
    void _on_Cooldown_timeout() { active = true; }
};

}  // namespace mir::game
