// Delay zone: while the hero is inside, every frame puts the plain players of overlapping bodies
// (the hero's included) on "Delay" and those of overlapping areas on "Reverb"; the hero's own
// players go to "Master" on entry and exit, and areas entering go to "Master".
#pragma once

#include <string>
#include <vector>

#include "game/Objects/Audio_FX/FxZone.h"
#include "game/Objects/Audio_FX/audio_fx_common.h"

namespace mir::game {

class DELAY : public FxZone {
    MIR_CLASS(DELAY, FxZone)
public:
    bool active = false;
    void process(double dt) override;
    void _on_body_entered(Node* body) override;
    void _on_body_exited(Node* body) override;
    void _on_area_entered(Node* area) override;
    void _on_area_exited(Node* area) override;
};

}  // namespace mir::game
