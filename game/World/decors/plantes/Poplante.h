// The pot plant ("World/decors/plantes/Poplante"): it shows the dead plant ("roundup") until
// watered; each stage ("pousse", "pousse2", "pousse3") needs one watering after the previous
// stage's timer has run out. Watering a sprayed pot brings back its current stage at once.
#pragma once

#include "game/World/decors/plantes/PlantPot.h"

namespace mir::game {

class Poplante : public PlantPot {
    MIR_CLASS(Poplante, PlantPot)
public:
    void arrose();
    void _on_AnimationPlayer_animation_finished(const std::string& anim) override;
    void ready() override;
};

}  // namespace mir::game
