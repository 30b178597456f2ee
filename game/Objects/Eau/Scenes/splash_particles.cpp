/*
 * Starts a splash's burst, timer and sound together, and lets the timer decide when the node goes.
 */
#include "game/Objects/Eau/Scenes/splash_particles.h"

#include "engine/render/particles.h"
#include "engine/scene/timer.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void splash_particles::ready() {
    auto* particles = get_node_as<CPUParticles2D>("Particles");
    if (particles) particles->restart();
    if (auto* t = get_node_as<Timer>("Timer")) {
        // The wait time has to be set before `start`, so that this run uses it.
        if (particles) t->set_wait_time(particles->lifetime);
        util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
        t->start();
    } else {
        // With no timer there would be no timeout to remove the node.
        queue_free();
    }
    util::play_sound(this, "Son");
}

MIR_REGISTER_SCRIPT(splash_particles, names::kSplash) { c.method("_on_Timer_timeout", &splash_particles::_on_Timer_timeout); }

}  // namespace mir::game
