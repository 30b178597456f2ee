// Reverb zone: while the hero is inside, the hero's players and the plain players of what
// overlapped the zone at the hero's entry play on `AUdio_BUS`; areas arriving while the hero
// is inside are moved too and go back to "Master" when they leave. Passes on the hero's exit put
// what still overlaps on the bus again, and it stays there.
#pragma once

#include <string>
#include <vector>

#include "game/Objects/Audio_FX/FxZone.h"
#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

class REVERB : public FxZone {
    MIR_CLASS(REVERB, FxZone)
public:
    std::string AUdio_BUS = "Reverb";
    bool active = false;

    void _on_body_entered(Node* body) override;
    void _on_body_exited(Node* body) override;
    void _on_area_entered(Node* area) override;
    void _on_area_exited(Node* area) override;
};

}  // namespace mir::game
