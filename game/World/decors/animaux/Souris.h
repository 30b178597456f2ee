// The mouse ("World/decors/animaux/Souris"): it walks for 3 to 9 s (then 1 to 3 s) changing
// direction every 0.5 to 1.5 s (left or right, 5 to 30 px/s), pauses for half a second to a
// second, and runs at up to 60 px/s toward the hero's side while he touches its area `souris`.
// A pause only stops its clocks and shows "idle": it keeps going at its last velocity. It stands
// still until its first change of direction. Everything runs on the frame's own time.
#pragma once

#include "game/World/decors/animaux/Critter.h"

namespace mir::game {

class Souris : public Critter {
    MIR_CLASS(Souris, Critter)
public:
    static constexpr double kRunSpeed = 60;

    Souris();
    bool can_walk = true;
    double walk_left = 0;
    double since_change = 0;
    double change_interval = 0;
    double pause_time = 0;
    bool is_moving = false;
    bool hero_touch = false;

    void change_direction();
    void _on_souris_body_entered(Node* body);
    void _on_souris_body_exited(Node* body);

    void ready() override;
    void process(double dt) override;
};

}  // namespace mir::game
