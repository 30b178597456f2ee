/*
 * Records each of three calls in its own counter and in the log, then does nothing else. The
 * registration exposes the counters and the methods by name, so callers can reach them without
 * knowing the type.
 */
#include "game/World/Test/Figurant.h"

#include "engine/core/log.h"

namespace mir::game {

void Figurant::Content() {
    ++contents;
    print(get_name(), " : Content");
}

void Figurant::libre() {
    ++libres;
    print(get_name(), " : libre");
}

void Figurant::feu() {
    ++feux;
    print(get_name(), " : feu");
}

MIR_REGISTER_SCRIPT(Figurant, "World/Test/Figurant") {
    c.property("contents", &Figurant::contents);
    c.property("libres", &Figurant::libres);
    c.property("feux", &Figurant::feux);
    c.method("Content", &Figurant::Content);
    c.method("libre", &Figurant::libre);
    c.method("feu", &Figurant::feu);
}

}  // namespace mir::game
