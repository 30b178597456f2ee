/*
 * Grows the pot's one mushroom and records when it is out. `arrose` starts the growth, and the end
 * of "pousse" makes the mushroom available and starts the timer on which the base's spray depends.
 */
#include "game/World/decors/plantes/PoChamp.h"

#include "game/common/node_util.h"

namespace mir::game {

void PoChamp::ready() {
    PlantPot::ready();
    util::connect_method(this, "ZoneDialogue", "body_entered", "_on_ZoneDialogue_body_entered");
    util::connect_method(this, "ZoneDialogue", "body_exited", "_on_ZoneDialogue_body_exited");
    talk.enter();
    play("pot");
    // `pousse` is exported, so a pot can start grown; the end of this animation then sets
    // `champi_dispo` just as after a watering.
    if (pousse) play("pousse");
}

void PoChamp::arrose() {
    // A spray clears `pousse` but leaves `compte` above 0, which blocks a second growth.
    if (pousse || champi_dispo || compte != 0) return;
    play_growing("pousse");
    pousse = true;
}

void PoChamp::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    if (anim != "pousse") return;
    champi_dispo = true;
    start_timer_if_stopped();
}

MIR_REGISTER_SCRIPT(PoChamp, "World/decors/plantes/PoChamp") {
    register_mushroom_talk(c);
    c.property("champi_dispo", &PoChamp::champi_dispo);
    c.method("arrose", &PoChamp::arrose);
}

}  // namespace mir::game
