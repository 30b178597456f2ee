// Reverb zone: while the hero is inside, the hero's players and the plain players of what
// overlapped the zone at the hero's entry play on `AUdio_BUS`; areas arriving while the hero
// is inside are moved too and go back to "Master" when they leave. Passes on the hero's exit put
// what still overlaps on the bus again, and it stays there.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/area_2d.h"

namespace mir::game {

class REVERB : public Area2D {
    MIR_CLASS(REVERB, Area2D)
public:
    std::string AUdio_BUS = "Reverb";
    bool active = false;

    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void _on_area_entered(Node* area);
    void _on_area_exited(Node* area);
};

}  // namespace mir::game
