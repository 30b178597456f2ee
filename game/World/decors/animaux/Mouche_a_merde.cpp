/*
 * Differs from the shared flight in its speeds, its MirrorLeft facing and its sound chooser B.
 */
#include "game/World/decors/animaux/Mouche_a_merde.h"

namespace mir::game {

Mouche_a_merde::Mouche_a_merde() {
    max_speed = 100;
    max_agitated_speed = 400;
    facing = Facing::MirrorLeft;
    chooser = Chooser::B;
}

MIR_REGISTER_SCRIPT(Mouche_a_merde, "World/decors/animaux/Mouche_a_merde") {}

}  // namespace mir::game
