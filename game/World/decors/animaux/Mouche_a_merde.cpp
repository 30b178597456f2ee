#include "game/World/decors/animaux/Mouche_a_merde.h"

namespace mir::game {

Mouche_a_merde::Mouche_a_merde() {
    max_speed = 100;
    max_agitated_speed = 400;
    max_evasive_speed = 300;
    new_target_chance = 0.3;
    speed_change_freq = 30;
    contact_chance = 0.2;
    random_range = 800;
    facing = Facing::MirrorLeft;
    chooser = Chooser::B;
    flight_anim = "vol";
}

MIR_REGISTER_SCRIPT(Mouche_a_merde, "World/decors/animaux/Mouche_a_merde") {}

}  // namespace mir::game
