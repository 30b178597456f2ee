// A stand-in for the characters the machines act on in the test level (the talking pet of the
// intro cage, the character of the big cage, a wall that burns): it prints and counts the
// `Content()`, `libre()` and `feu()` calls it gets.
#pragma once

#include <cstdint>

#include "engine/physics/physics_body_2d.h"

namespace mir::game {

class Figurant : public KinematicBody2D {
    MIR_CLASS(Figurant, KinematicBody2D)
public:
    int64_t contents = 0, libres = 0, feux = 0;
    void Content();
    void libre();
    void feu();
};

}  // namespace mir::game
