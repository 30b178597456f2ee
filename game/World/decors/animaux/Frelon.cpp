/*
 * Gives the hornet its own speeds and sound chooser A; Flyer does the steering.
 */
#include "game/World/decors/animaux/Frelon.h"

namespace mir::game {

Frelon::Frelon() {
    max_speed = 100;
    max_agitated_speed = 200;
    max_evasive_speed = 150;
    chooser = Chooser::A;
}

MIR_REGISTER_SCRIPT(Frelon, "World/decors/animaux/Frelon") {}

}  // namespace mir::game
