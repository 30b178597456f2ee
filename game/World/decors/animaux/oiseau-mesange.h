// The titmouse that crosses the screen ("World/decors/animaux/oiseau-mesange"): it flies at
// `speed` (100 at first, then 30 divided by its sprite's scale, which is 0.7), turns back on a
// contact, and wraps round the visible screen: 32 px (half `sprite_size`) past one edge it comes
// back in at the other, at a random height, flying on the same way. Frame time.
#pragma once

#include "game/World/decors/animaux/Critter.h"

namespace mir::game {

class oiseau_mesange : public Critter {
    MIR_CLASS(oiseau_mesange, Critter)
public:
    static constexpr double kScale = 0.7, kCruise = 30;

    double speed = 100;
    int64_t direction = 1;
    Vector2 sprite_size{64, 64};

    void ready() override;
    void process(double dt) override;
};

}  // namespace mir::game
