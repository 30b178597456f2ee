// A splash ("Objects/Eau/Scenes/splash_particles", and the blue pool's "splash_particles_bleue"):
// once in the level its one-shot `Particles` burst, its `Son` plays and its `Timer`, set to the
// particles' lifetime, removes it when it ends.
#pragma once

#include "engine/scene/node2d.h"

namespace mir::game {

class splash_particles : public Node2D {
    MIR_CLASS(splash_particles, Node2D)
public:
    void _on_Timer_timeout() { queue_free(); }
    void ready() override;
};

}  // namespace mir::game
