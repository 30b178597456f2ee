// A decor particle emitter's own script: it behaves exactly as the plain emitter does.
#pragma once

#include "engine/render/particles.h"

namespace mir::game {

class Particules : public CPUParticles2D {
    MIR_CLASS(Particules, CPUParticles2D)
};

}  // namespace mir::game
