/*
 * Only sets `Flyer` parameters; the crawl itself runs in `Flyer`.
 */
#include "game/World/decors/animaux/Araignée.h"

namespace mir::game {

Araignee::Araignee() {
    max_speed = 35;
    max_agitated_speed = 60;
    max_evasive_speed = 5;
    new_target_chance = 0.02;
    speed_change_freq = 300;
    contact_chance = 1.0;
    random_range = 1;
    // `Rotate` selects the separate branch of `Flyer::physics_process` that moves before it
    // steers.
    facing = Facing::Rotate;
    chooser = Chooser::None;
    flight_anim = "zigzag";
}

MIR_REGISTER_SCRIPT(Araignee, "World/decors/animaux/Araignée") {}

}  // namespace mir::game
