// A touch surface: every touch pressed anywhere emits `cell_clicked` with the touch position
// relative to the node's own global position.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class JeuDeLaVie : public Node2D {
    MIR_CLASS(JeuDeLaVie, Node2D)
public:
    void input(const InputEvent& e) override;
};

}  // namespace mir::game
