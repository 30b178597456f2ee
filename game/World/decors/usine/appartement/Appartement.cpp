/*
 * Plays the neighbour's reactions to visits. `compteur` is the shared state: `_on_body_entered()`
 * raises it and starts the timer, and `_on_Timer_timeout()` reads it to choose the closing
 * animation.
 */
#include "game/World/decors/usine/appartement/Appartement.h"

#include "engine/scene/timer.h"
#include "game/World/Travail/pixel_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Appartement::ready() {
    connect("body_entered", Callable(this, "_on_body_entered"));
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    util::play_animation(this, "AnimationPlayer", "stop");
}

void Appartement::mange_ta_tomate() { pixel::add_later(*this, this, names::kTomatoFruit, kTomatoAt); }

void Appartement::_on_body_entered(Node* body) {
    if (!body) return;
    // This runs before the hero test and before the count goes up, so a body other than the hero
    // changes the picture too. The hero's first visit finds 0 and hides it, the second finds 1 and
    // shows it.
    if (compteur == 0) util::set_shown(this, "Appartement2", false);
    else if (compteur == 1) util::set_shown(this, "Appartement2", true);
    if (!body->is_in_group("player")) return;
    ++compteur;
    auto* t = get_node_as<Timer>("Timer");
    if (compteur == 1) {
        util::play_animation(this, "AnimationPlayer", "surpris");
        if (t) t->start();
    } else if (compteur == 2) {
        mange_ta_tomate();
        util::play_animation(this, "AnimationPlayer", "surpris2");
        if (t) t->start();
    }
}

void Appartement::_on_Timer_timeout() {
    // The count at this moment decides, not the visit that started the timer: a second visit
    // before the first timeout leads to "Aspire2", with no "Aspire".
    if (compteur == 1) {
        util::play_animation(this, "AnimationPlayer", "Aspire");
    } else if (compteur == 2) {
        // Back to 0, so the next visit counts as a first one.
        compteur = 0;
        util::play_animation(this, "AnimationPlayer", "Aspire2");
    }
}

MIR_REGISTER_SCRIPT(Appartement, "World/decors/usine/appartement/Appartement") {
    c.property("compteur", &Appartement::compteur);
    c.method("mange_ta_tomate", &Appartement::mange_ta_tomate);
    c.method("_on_body_entered", &Appartement::_on_body_entered);
    c.method("_on_Timer_timeout", &Appartement::_on_Timer_timeout);
}

}  // namespace mir::game
