// Trampoline: squashes its sprite and lets it spring back when its bounce area bounces a body.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Trampoline : public Node2D {
    MIR_CLASS(Trampoline, Node2D)
public:
    void ready() override;
    void _on_BounceArea_on_body_bounced();
};

}  // namespace mir::game
