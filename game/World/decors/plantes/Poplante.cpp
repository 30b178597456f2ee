/*
 * Picks the plant's growth stage from the number of timer runs counted in the base.
 */
#include "game/World/decors/plantes/Poplante.h"

namespace mir::game {

void Poplante::ready() {
    PlantPot::ready();
    play("pot");
    play(pousse ? "pousse" : "roundup");
}

// A first watering finds `compte` at 0 and plays "pousse" alone. On a sprayed pot with `compte` at
// 2 it sets `pousse` again and goes straight to "pousse3".
void Poplante::arrose() {
    if (!pousse) {
        if (compte == 0) play_growing("pousse");
        pousse = true;
    }
    if (compte == 1) play_growing("pousse2");
    else if (compte == 2) play_growing("pousse3");
}

void Poplante::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // The end of "pousse3" starts no timer, as no stage follows it.
    if (anim == "pousse" || anim == "pousse2") start_timer_if_stopped();
}

MIR_REGISTER_SCRIPT(Poplante, "World/decors/plantes/Poplante") { c.method("arrose", &Poplante::arrose); }

}  // namespace mir::game
