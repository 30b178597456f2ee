// The plain swing: a platform `Platform` on a rope of `length` px, swinging between +45 and -45
// degrees, one side to the other in `duration` seconds; its sound `Son` starts with it.
#pragma once

#include <string>

#include "engine/scene/node2d.h"
#include "game/Objects/Swing/balancier.h"

namespace mir::game {

class Swing : public Node2D {
    MIR_CLASS(Swing, Node2D)
public:
    Swing() { balancier.amplitude = 45; }

    double length = 64;
    double duration = 2.0;
    std::string start = "left";
    Balancier balancier;

    void ready() override;
    void physics_process(double dt) override;
    void _on_Tween_tween_all_completed() { balancier.next(*this, duration); }
};

}  // namespace mir::game
