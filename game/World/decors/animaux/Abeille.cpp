/*
 * A `Flyer` whose only setting of its own is sound chooser A.
 */
#include "game/World/decors/animaux/Abeille.h"

namespace mir::game {

Abeille::Abeille() { chooser = Chooser::A; }

MIR_REGISTER_SCRIPT(Abeille, "World/decors/animaux/Abeille") {}

}  // namespace mir::game
