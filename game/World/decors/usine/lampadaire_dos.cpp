/*
 * Copies `Puissance_lumiere` to the light once, in `ready()`; a later change of the property does
 * not reach it.
 */
#include "game/World/decors/usine/lampadaire_dos.h"

#include "engine/render/light_2d.h"

namespace mir::game {

void lampadaire_dos::ready() {
    if (auto* light = get_node_as<Light2D>("Light2D")) light->energy = Puissance_lumiere;
}

MIR_REGISTER_SCRIPT(lampadaire_dos, "World/decors/usine/lampadaire_dos") {
    c.property("Puissance_lumiere", &lampadaire_dos::Puissance_lumiere).exported();
}

}  // namespace mir::game
