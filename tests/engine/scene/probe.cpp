/*
 * Registers Probe as "Test/Probe", so scene text can create it, set its properties and connect its
 * signal.
 */
#include "probe.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(Probe, "Test/Probe") {
    c.property("speed", &Probe::speed).exported();
    c.property("label", &Probe::label).exported();
    c.property("processed", &Probe::processed);
    c.method("sum", &Probe::sum, {1});
    c.method("note", &Probe::note);
    c.signal("poked");
}

}  // namespace mir::test
