/*
 * Binds the tool doubles' members to string names, so that a call or property access by name lands
 * in plain C++ fields a test can read.
 */
#include "game/support/tool_stand_ins.h"

#include "engine/scene/class_db.h"

namespace mir::test {

MIR_REGISTER_SCRIPT(StandInProjectile, "Test/Projectile") {
    c.property("reflects", &StandInProjectile::reflects);
    c.method("reflect", &StandInProjectile::reflect);
}

MIR_REGISTER_SCRIPT(StandInVehicle, "Test/Vehicule") { c.method("Pilotage", &StandInVehicle::Pilotage); }

MIR_REGISTER_SCRIPT(StandInBarrel, "Test/Baril") { c.property("velocity", &StandInBarrel::velocity); }

MIR_REGISTER_SCRIPT(StandInPad, "Test/Manette") {
    for (const char* m : {"update_display", "check_manette_style", "_on_TimerChoixGraine_timeout",
                          "get_next_available_graine", "get_next_available_item", "Radio_Cassette_ON", "Radio_Cassette_OFF"})
        c.method_raw(m, [name = std::string(m)](StandInPad& p, const Args&) {
            ++p.calls[name];
            return Value();
        });
}

}  // namespace mir::test
