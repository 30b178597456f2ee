// Second reverb zone, on "Reverb+": as REVERB, but areas go to "Reverb+" on entry and back to
// "Master" on exit whether the hero is inside or not, and the hero's comings and goings are printed.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/area_2d.h"

namespace mir::game {

class REVERB_plus : public Area2D {
    MIR_CLASS(REVERB_plus, Area2D)
public:
    bool active = false;
    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void _on_area_entered(Node* area);
    void _on_area_exited(Node* area);
};

}  // namespace mir::game
