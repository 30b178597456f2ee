/*
 * Slows the shared flight for the goldfish and cuts random_range from 800 to 500.
 */
#include "game/World/decors/animaux/Poisson_Rouge.h"

namespace mir::game {

Poisson_Rouge::Poisson_Rouge() {
    max_speed = 80;
    max_agitated_speed = 110;
    max_evasive_speed = 65;
    random_range = 500;
}

MIR_REGISTER_SCRIPT(Poisson_Rouge, "World/decors/animaux/Poisson_Rouge") {}

}  // namespace mir::game
