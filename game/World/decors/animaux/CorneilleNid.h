// The crow on its nest ("World/decors/animaux/CorneilleNid"): it plays "idle" on its
// `AnimatedSprite` when it enters the level, and nothing else.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class CorneilleNid : public Node2D {
    MIR_CLASS(CorneilleNid, Node2D)
public:
    void ready() override;
};

}  // namespace mir::game
