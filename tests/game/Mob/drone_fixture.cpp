/*
 * Registers the counting hero under the type name drone_level() uses, with four methods callable
 * by name.
 */
#include "drone_fixture.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(DroneHero, "Test/DroneHero") {
    c.method("electrocute", &DroneHero::electrocute);
    c.method("impact_cd", &DroneHero::impact_cd);
    c.method("impact", &DroneHero::impact);
    c.method("feu", &DroneHero::feu);
}

}  // namespace mir::test
