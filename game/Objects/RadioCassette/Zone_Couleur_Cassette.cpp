// The colour zone's own script, registered under the deck's folder where scenes name it; its code and
// its two variants (the blob that adds `randomizator()`, the solid zone) live in ZonesK7.
#include "game/Objects/ZonesK7/Zone_Couleur_Cassette.h"

namespace mir::game {

MIR_REGISTER_SCRIPT(Zone_Couleur_Cassette, "Objects/RadioCassette/Zone_Couleur_Cassette") {
    MIR_COLOUR_TABLE(Zone_Couleur_Cassette);
    c.property("coloree", &Zone_Couleur_Cassette::coloree);
    c.method("_on_Timer_timeout", &Zone_Couleur_Cassette::_on_Timer_timeout);
}

}  // namespace mir::game
