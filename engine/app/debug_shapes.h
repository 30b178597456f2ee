// The `--debug-shapes` overlay: draws every collision shape's outline over the world, coloured
// by kind (the physics server's debug outlines). It sits under the root, so it outlives scene
// changes, and draws on the world canvas above everything else.
#pragma once

#include "engine/scene/node2d.h"

namespace mir {

class PhysicsDebugOverlay : public Node2D {
    MIR_CLASS(PhysicsDebugOverlay, Node2D)
public:
    PhysicsDebugOverlay();
    void draw(Canvas& c) override;
};

}  // namespace mir
