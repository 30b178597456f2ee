// The blue pool ("Objects/Eau/Scenes/Water_Body-Bleue"): the pool of Water_Body.h with its fill
// down to 1000 px below the surface, a blue splash ("splash_particles_bleue"), its ambient `Son`
// playing on and on, no petrol for the hero (a splash only; leaving still stops petrol), and
// `bug()` for an enemy that enters.
#pragma once

#include "game/Objects/Eau/Scenes/Water_Body.h"

namespace mir::game {

class Water_Body_Bleue : public Water_Body {
    MIR_CLASS(Water_Body_Bleue, Water_Body)
public:
    static constexpr double kFillDepth = 1000;

    void ready() override;

protected:
    const char* splash_scene() const override;
    void hero_entered(Node* body) override { splash_at(body); }
    void enemy_entered(Node* body) override;
    double fill_bottom() const override { return kFillDepth; }
};

}  // namespace mir::game
