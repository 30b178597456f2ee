// A big chip of the HR office. Only the red wave harms it: each red hit tells the director
// (`check_combat()`, which talks while the fight has not begun), and a hit outside its "impact"
// and "explose" animations counts, shakes the hero's camera and brings his cassette back. The
// fourth counted hit explodes it; at the explosion's end it hides, goes inert and tells the
// director (`puce_en_moins()`); its shape goes too, so a later wave
// reaches the chips behind it.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Puce_Grosse : public StaticBody2D {
    MIR_CLASS(Puce_Grosse, StaticBody2D)
public:
    bool puce_active = true;
    bool impact = false;
    int64_t nombre_dimpact = 0;

    void ready() override;
    void desimplantation_rouge();
    void _on_AnimationPlayer_animation_finished(const std::string& anim);
};

}  // namespace mir::game
