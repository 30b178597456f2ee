/*
 * Holds a rigid body at its starting global position while leaving its rotation free.
 */
#include "game/Objects/Engrenage/CorpsEngrenage.h"

namespace mir::game {

void CorpsEngrenage::ready() {
    home_ = get_global_position();
    set_linear_damp(10);
    set_angular_damp(0.1);
}

void CorpsEngrenage::physics_process(double) {
    set_global_position(home_);
    // Speed gained from contacts would otherwise carry over into the next step.
    set_linear_velocity({0, 0});
}

MIR_REGISTER_SCRIPT(CorpsEngrenage, "Objects/Engrenage/CorpsEngrenage") {}

}  // namespace mir::game
