/*
 * Registers the pet's water, talk and naming methods so they can be called by name.
 */
#include "game/Mob/Lapiwifi/Lapiwifi_gentil_dial_V2.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Lapiwifi_gentil_dial_V2, "Mob/Lapiwifi_gentil_dial_V2") {
    register_pet_water(c);
    register_pet_talk(c);
    c.method("Donne_Nom", &Lapiwifi_gentil_dial_V2::Donne_Nom);
}

}  // namespace mir::game
