/*
 * Registers two test probes so that their fields and methods can be reached by name.
 */
#include "anim_probe.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(AnimProbe, "Test/AnimProbe") {
    // Bound to the field itself, so setting it logs no call, unlike set_level().
    c.property("level", &AnimProbe::level);
    c.property("count", &AnimProbe::count);
    c.property("flag", &AnimProbe::flag);
    c.property("label", &AnimProbe::label);
    c.method("hit", &AnimProbe::hit);
    c.method("set_level", &AnimProbe::set_level);
}

MIR_REGISTER_SCRIPT(SoundProbe, "Test/SoundProbe") {
    c.property("stream", &SoundProbe::stream);
    c.method("play", &SoundProbe::play, {0.0});
}

}  // namespace mir::test
