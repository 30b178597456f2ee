// The frog ("World/decors/animaux/grenouille"): once on something it sits for its own jump period
// (1 to 3 s, drawn once), then hops (100 px/s up, up to 160 px/s either way, a 10 px rise under
// its 500 px/s² fall). The hero entering its area `grenouille` makes it leap 90 px (300 px/s up)
// and turn back, even in the air. A contact stops its whole move, so it never slides.
#pragma once

#include "game/World/decors/animaux/Critter.h"

namespace mir::game {

class grenouille : public Critter {
    MIR_CLASS(grenouille, Critter)
public:
    static constexpr double kGravity = 500, kHop = 100, kSideways = 160, kLeap = 300;
    static constexpr double kIdleChance = 0.8;

    grenouille();
    bool can_jump = false;
    double jump_period = 1;
    double jump_wait = 1;

    void _on_grenouille_body_entered(Node* body);

    void ready() override;
    void process(double dt) override;
};

}  // namespace mir::game
