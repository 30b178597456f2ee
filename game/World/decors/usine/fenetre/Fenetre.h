// A factory decor that plays "guette" once in the level and nothing more.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Fenetre : public Node2D {
    MIR_CLASS(Fenetre, Node2D)
public:
    void ready() override;
};

}  // namespace mir::game
