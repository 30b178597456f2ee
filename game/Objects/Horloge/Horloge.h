// The drawn clock: no behaviour of its own.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class Horloge : public Node2D {
    MIR_CLASS(Horloge, Node2D)
};

}  // namespace mir::game
