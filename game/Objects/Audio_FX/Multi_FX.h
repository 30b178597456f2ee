// Multi-effect zone: while the hero is inside, every sound player anywhere below the hero, and
// below each area entering meanwhile, is on `Audio_BUS`; each changed node goes back to
// "Master" once, on its own exit while the zone is active.
#pragma once

#include <string>
#include <vector>

#include "game/Objects/Audio_FX/FxZone.h"
#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

class Multi_FX : public FxZone {
    MIR_CLASS(Multi_FX, FxZone)
public:
    std::string Audio_BUS = "Reverb";
    bool active = false;
    std::vector<NodeRef> changed;
    bool is_changed(const Node* n) const;
    // Answered for the chip screens; nothing to reset here.
    void reset_audio_bus() {}
    void _on_body_entered(Node* body) override;
    void _on_body_exited(Node* body) override;
    void _on_area_entered(Node* area) override;
    void _on_area_exited(Node* area) override;
};

}  // namespace mir::game
