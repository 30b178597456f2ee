/*
 * Gives the fly its speeds, compass facing and sound chooser B over Flyer's defaults.
 */
#include "game/World/decors/animaux/Mouche.h"

namespace mir::game {

Mouche::Mouche() {
    max_speed = 100;
    max_agitated_speed = 400;
    facing = Facing::Compass;
    chooser = Chooser::B;
}

MIR_REGISTER_SCRIPT(Mouche, "World/decors/animaux/Mouche") {}

}  // namespace mir::game
