// Gears that sound once a turn. `EngrenageSlider` turns its picture `Engrenage` by
// `vitesse_de_rotation` degrees every physics frame (not scaled by time); at 360 degrees the
// angle wraps to 0 and the turn sound `Son` plays. The sound plays on entering the level and once
// more when it ends with `son_joue` clear, so the start sounds twice. `Engrenage_passage_lapiwifi`
// does the same without turning the picture itself (the level turns it).
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class EngrenageSlider : public Node2D {
    MIR_CLASS(EngrenageSlider, Node2D)
public:
    double vitesse_de_rotation = 0.1;
    bool son_joue = false;

    void ready() override;
    void physics_process(double dt) override;
    void _on_Son_finished();

protected:
    bool turns_ = true;
};

}  // namespace mir::game
