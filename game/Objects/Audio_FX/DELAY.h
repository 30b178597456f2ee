// Delay zone: while the hero is inside, every frame puts the plain players of overlapping bodies
// (the hero's included) on "Delay" and those of overlapping areas on "Reverb"; the hero's own
// players go to "Master" on entry and exit, and areas entering go to "Master".
#pragma once

#include <string>
#include <vector>

#include "engine/physics/area_2d.h"

namespace mir::game {

class DELAY : public Area2D {
    MIR_CLASS(DELAY, Area2D)
public:
    bool active = false;
    void process(double dt) override;
    void ready() override;
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);
    void _on_area_entered(Node* area);
    void _on_area_exited(Node* area);
};

}  // namespace mir::game
