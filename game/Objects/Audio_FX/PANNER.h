// Panner zone, for any body: while a body overlaps, its plain players are on "Panner" (every
// frame) and its positional players on "Reverb+" (from its entry); leaving puts all its players
// back on "Master". An area's players go to "Reverb+" on entry and stay there.
#pragma once

#include <string>
#include <vector>

#include "game/Objects/Audio_FX/FxZone.h"
#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

class PANNER : public FxZone {
    MIR_CLASS(PANNER, FxZone)
public:
    void process(double dt) override;
    void _on_body_entered(Node* body) override;
    void _on_body_exited(Node* body) override;
    void _on_area_entered(Node* area) override;
    void _on_area_exited(Node* area) override;
};

}  // namespace mir::game
