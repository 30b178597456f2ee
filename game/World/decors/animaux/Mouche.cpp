#include "game/World/decors/animaux/Mouche.h"

namespace mir::game {

Mouche::Mouche() {
    max_speed = 100;
    max_agitated_speed = 400;
    max_evasive_speed = 300;
    new_target_chance = 0.3;
    speed_change_freq = 30;
    contact_chance = 0.2;
    random_range = 800;
    facing = Facing::Compass;
    chooser = Chooser::B;
    flight_anim = "vol";
}

MIR_REGISTER_SCRIPT(Mouche, "World/decors/animaux/Mouche") {}

}  // namespace mir::game
