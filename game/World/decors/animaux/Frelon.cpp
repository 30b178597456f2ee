#include "game/World/decors/animaux/Frelon.h"

namespace mir::game {

Frelon::Frelon() {
    max_speed = 100;
    max_agitated_speed = 200;
    max_evasive_speed = 150;
    new_target_chance = 0.3;
    speed_change_freq = 30;
    contact_chance = 0.2;
    random_range = 800;
    facing = Facing::MirrorRight;
    chooser = Chooser::A;
    flight_anim = "vol";
}

MIR_REGISTER_SCRIPT(Frelon, "World/decors/animaux/Frelon") {}

}  // namespace mir::game
