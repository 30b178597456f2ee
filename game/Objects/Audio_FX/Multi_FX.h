// Multi-effect zone: while the hero is inside, every sound player anywhere below the hero, and
// below each area entering meanwhile, is on `Audio_BUS`; each changed node goes back to
// "Master" once, on its own exit while the zone is active.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/area_2d.h"

namespace mir::game {

class Multi_FX : public Area2D {
    MIR_CLASS(Multi_FX, Area2D)
public:
    std::string Audio_BUS = "Reverb";
    bool active = false;
    std::vector<NodeRef> changed;
    bool is_changed(const Node* n) const;
    // Answered for the chip screens; nothing to reset here.
    void reset_audio_bus() {}
    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void _on_area_entered(Node* area);
    void _on_area_exited(Node* area);
};

}  // namespace mir::game
