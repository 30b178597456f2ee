// The walking spider seen from the side ("World/decors/animaux/Araignée-profil"): it walks at
// `speed` along the floor, turns at walls (or jumps them three times in ten), now and then hops
// (`jump_height` is the take-off speed: a 16 px rise under its 200 px/s² fall) or stops for 1 to
// 5 s, after which it turns round.
#pragma once

#include "game/World/decors/animaux/Critter.h"

namespace mir::game {

class Araignee_profil : public Critter {
    MIR_CLASS(Araignee_profil, Critter)
public:
    static constexpr double kGravity = 200;

    double speed = 50;
    double jump_height = 80;
    int64_t direction = 1;
    double stop_left = 0;  // seconds of the running stop; none at 0 or less
    // Chances per frame on the floor: a jump at a wall (else a turn), a hop, a stop.
    double wall_jump_chance = 0.3, jump_chance = 0.01, stop_chance = 0.01;

    void turn();
    void jump();
    void random_stop();

    void physics_process(double dt) override;
};

}  // namespace mir::game
