/*
 * Flips a Life grid between running and paused when the hero uses the switch, and keeps `active`
 * and the on or off animation in step. A use goes through ouvre_porte(), which calls the parent
 * node by method name, while ouvert() and ferme() only set look and state, so the grid can call
 * them without being called back.
 */
#include "game/Objects/Conway_Game_Of_Life/InterrupteurGameOfLife.h"

#include "engine/core/log.h"
#include "engine/scene/timer.h"
#include "game/common/node_util.h"

namespace mir::game {

void InterrupteurGameOfLife::ready() {
    if (Node* t = get_node_or_null("Timer")) t->connect("timeout", Callable(this, "_on_Timer_timeout"));
    util::play_animation(this, "AnimationPlayer", "game_off");
}

void InterrupteurGameOfLife::ouvert() {
    util::play_animation(this, "AnimationPlayer", "game_on");
    active = true;
}

void InterrupteurGameOfLife::ferme() {
    util::play_animation(this, "AnimationPlayer", "game_off");
    active = false;
}

// Without a "Timer" child this is false, so no use is ever swallowed.
bool InterrupteurGameOfLife::debouncing() const {
    const auto* t = get_node_as<Timer>("Timer");
    return t && !t->is_stopped();
}

// `active` flips last, so the parent's start and pause methods must not call ouvert() or ferme()
// themselves, or this flip would undo what they set.
void InterrupteurGameOfLife::ouvre_porte() {
    if (debouncing()) return;
    Node* grid = get_parent();
    if (!active) {
        print("GameOfLife ON");
        util::play_animation(this, "AnimationPlayer", "game_on");
        if (grid && grid->has_method("CestPartiLeJeuDeLaVie")) grid->call("CestPartiLeJeuDeLaVie");
    } else {
        util::play_animation(this, "AnimationPlayer", "game_off");
        print("GameOfLife OFF");
        if (grid && grid->has_method("PauseLeJeuDeLaVie")) grid->call("PauseLeJeuDeLaVie");
    }
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
    active = !active;
}

// Stopping here ends the debounce window even if the timer repeats.
void InterrupteurGameOfLife::_on_Timer_timeout() {
    if (auto* t = get_node_as<Timer>("Timer")) t->stop();
}

MIR_REGISTER_SCRIPT(InterrupteurGameOfLife, "Objects/Conway_Game_Of_Life/InterrupteurGameOfLife") {
    c.property("active", &InterrupteurGameOfLife::active);
    c.method("ouvert", &InterrupteurGameOfLife::ouvert);
    c.method("ferme", &InterrupteurGameOfLife::ferme);
    c.method("ouvre_porte", &InterrupteurGameOfLife::ouvre_porte);
    c.method("_on_Timer_timeout", &InterrupteurGameOfLife::_on_Timer_timeout);
}

}  // namespace mir::game
