/*
 * Holds what the pots share: signal hookup, animation helpers, the timer and the spray. A stage's
 * end reaches the derived class's handler, which may start the timer; the timeout raises `compte`,
 * and that count decides what watering or spraying does next.
 */
#include "game/World/decors/plantes/PlantPot.h"

#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

void PlantPot::ready() {
    util::connect_method(this, "AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished");
    util::connect_method(this, "arrose_timer", "timeout", "_on_arrose_timer_timeout");
}

std::string PlantPot::animation() const {
    return util::current_animation(const_cast<PlantPot*>(this), "AnimationPlayer");
}

void PlantPot::play(const char* anim) { util::play_animation(this, "AnimationPlayer", anim); }

void PlantPot::play_growing(const char* anim) {
    play(anim);
    util::play_sound(this, "Son_Pousse");
}

void PlantPot::start_timer_if_stopped() {
    // A running timer is left alone, so another stage end does not lengthen the wait.
    if (auto* t = get_node_as<Timer>("arrose_timer"); t && t->is_stopped()) t->start();
}

void PlantPot::roundup() {
    // With `compte` at 0 a grown pot ignores the spray; at 1 it dies, and `compte` stays 1 for the
    // next watering to see.
    if (!pousse || compte <= 0) return;
    play("roundup");
    pousse = false;
}

MIR_REGISTER_SCRIPT(PlantPot, "World/decors/plantes/PlantPot") {
    c.property("pousse", &PlantPot::pousse).exported();
    c.property("compte", &PlantPot::compte);
    c.method("roundup", &PlantPot::roundup);
    c.method("_on_arrose_timer_timeout", &PlantPot::_on_arrose_timer_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &PlantPot::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
