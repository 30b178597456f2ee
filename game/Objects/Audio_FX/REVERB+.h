// Second reverb zone, on "Reverb+": as REVERB, but areas go to "Reverb+" on entry and back to
// "Master" on exit whether the hero is inside or not, and the hero's comings and goings are printed.
#pragma once

#include <string>
#include <vector>

#include "game/Objects/Audio_FX/FxZone.h"
#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

class REVERB_plus : public FxZone {
    MIR_CLASS(REVERB_plus, FxZone)
public:
    bool active = false;
    void _on_body_entered(Node* body) override;
    void _on_body_exited(Node* body) override;
    void _on_area_entered(Node* area) override;
    void _on_area_exited(Node* area) override;
};

}  // namespace mir::game
