// Panner zone, for any body: while a body overlaps, its plain players are on "Panner" (every
// frame) and its positional players on "Reverb+" (from its entry); leaving puts all its players
// back on "Master". An area's players go to "Reverb+" on entry and stay there.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/area_2d.h"

namespace mir::game {

class PANNER : public Area2D {
    MIR_CLASS(PANNER, Area2D)
public:
    void process(double dt) override;
    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void _on_area_entered(Node* area);
    void _on_area_exited(Node* area);
};

}  // namespace mir::game
