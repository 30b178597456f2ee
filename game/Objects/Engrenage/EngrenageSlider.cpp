/*
 * Advances a gear picture by a fixed angle and uses its wrap at 360 degrees to time the sound.
 */
#include "game/Objects/Engrenage/EngrenageSlider.h"

#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void EngrenageSlider::ready() {
    util::connect_method(this, "Son", "finished", "_on_Son_finished");
    util::play_sound(this, "Son");
}

void EngrenageSlider::physics_process(double) {
    auto* gear = get_node_as<Node2D>("Engrenage");
    if (!gear) return;
    if (turns_) gear->set_rotation_degrees(gear->get_rotation_degrees() + vitesse_de_rotation);
    // Checked even when `turns_` is off, since something else may be turning the picture. At 0.1
    // degrees a frame a turn takes about 3600 frames; a negative speed never gets here from 0.
    if (gear->get_rotation_degrees() >= 360) {
        son_joue = false;
        // Without the reset the sound would start again every frame; any excess over 360 is
        // dropped.
        gear->set_rotation_degrees(0);
        util::play_sound(this, "Son");
        son_joue = true;
    }
}

void EngrenageSlider::_on_Son_finished() {
    // The flag starts clear, so the first ending replays the sound and sets it, and the next
    // ending stops here.
    if (son_joue) return;
    util::play_sound(this, "Son");
    son_joue = true;
}

MIR_REGISTER_SCRIPT(EngrenageSlider, "Objects/Engrenage/EngrenageSlider") {
    c.property("vitesse_de_rotation", &EngrenageSlider::vitesse_de_rotation).exported();
    c.property("son_joue", &EngrenageSlider::son_joue);
    c.method("_on_Son_finished", &EngrenageSlider::_on_Son_finished);
}

}  // namespace mir::game
