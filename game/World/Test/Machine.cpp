/*
 * Counts starts, stops and timer firings while switching the particle emitter to match. A missing
 * timer or emitter is tolerated, and the start and stop counts rise all the same.
 */
#include "game/World/Test/Machine.h"

#include "engine/render/particles.h"

namespace mir::game {

void Machine::ready() {
    if (Node* t = get_node_or_null("Timer"))
        t->connect("timeout", Callable::bound(this, [this](const Args&) { ++ticks; }));
}

void Machine::start() {
    ++starts;
    if (auto* p = get_node_as<CPUParticles2D>("Particles")) {
        // Both switches are needed: `stop()` also turns off internal processing, so emission alone
        // would not bring the puffs back.
        p->emitting = true;
        p->set_process_internal(true);
    }
}

void Machine::stop() {
    ++stops;
    // Stopped puffs cost nothing: the emitter's pool is not walked while the machine is off.
    if (auto* p = get_node_as<CPUParticles2D>("Particles")) {
        p->emitting = false;
        p->set_process_internal(false);
    }
}

MIR_REGISTER_SCRIPT(Machine, "World/Test/Machine") {
    c.property("starts", &Machine::starts);
    c.property("stops", &Machine::stops);
    c.property("ticks", &Machine::ticks);
    c.method("start", &Machine::start);
    c.method("stop", &Machine::stop);
}

}  // namespace mir::game
