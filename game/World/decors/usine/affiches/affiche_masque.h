// A factory decor that plays "tele" once in the level and nothing more.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class affiche_masque : public Node2D {
    MIR_CLASS(affiche_masque, Node2D)
public:
    void ready() override;
};

}  // namespace mir::game
