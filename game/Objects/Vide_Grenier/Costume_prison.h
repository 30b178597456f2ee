// The prison costume left on the floor: 0.01 s after entering the level its sprite
// `AnimatedSprite` plays "default"; when that ends its sound `Son` plays once.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Costume_prison : public Node2D {
    MIR_CLASS(Costume_prison, Node2D)
public:
    bool son_joue = false;

    void ready() override;
    void _on_AnimatedSprite_animation_finished();
};

}  // namespace mir::game
