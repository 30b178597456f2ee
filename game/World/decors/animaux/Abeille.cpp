#include "game/World/decors/animaux/Abeille.h"

namespace mir::game {

Abeille::Abeille() {
    max_speed = 200;
    max_agitated_speed = 300;
    max_evasive_speed = 300;
    new_target_chance = 0.3;
    speed_change_freq = 30;
    contact_chance = 0.2;
    random_range = 800;
    facing = Facing::MirrorRight;
    chooser = Chooser::A;
    flight_anim = "vol";
}

MIR_REGISTER_SCRIPT(Abeille, "World/decors/animaux/Abeille") {}

}  // namespace mir::game
