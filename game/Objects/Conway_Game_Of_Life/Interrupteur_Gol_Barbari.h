// The body of the barrel organ's reset control: the hand reaches the organ through it; it has no
// behaviour of its own.
#pragma once

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Interrupteur_Gol_Barbari : public StaticBody2D {
    MIR_CLASS(Interrupteur_Gol_Barbari, StaticBody2D)
};

}  // namespace mir::game
