/*
 * Runs each state change through `change()`, which stores the flag, plays the matching animation,
 * starts `TimerSon` and plays the sound. The three public verbs differ only in the value they
 * pass, and the timer's end stops the sound.
 */
#include "game/Objects/BlockSwitch/bloc_switchable.h"

#include "engine/audio/audio_voice.h"
#include "engine/scene/timer.h"
#include "game/Objects/common/mechanism.h"
#include "game/common/node_util.h"

namespace mir::game {

void bloc_switchable::ready() {
    util::connect_method(this, "TimerSon", "timeout", "_on_TimerSon_timeout");
    // Applies the state set in the scene, so that the animation agrees with `ouvert` from the
    // start; this also plays the sound once.
    change(ouvert);
}

void bloc_switchable::invert() { change(!ouvert); }
void bloc_switchable::ouvre() { change(true); }
void bloc_switchable::ferme() { change(false); }

// Has no test for an unchanged state: `ouvre()` on an open block plays the animation and sound
// again.
void bloc_switchable::change(bool open) {
    ouvert = open;
    util::play_animation(this, "AnimationPlayer", open ? "vide" : "blocage");
    if (auto* t = get_node_as<Timer>("TimerSon")) t->start();
    util::play_sound(this, "Son");
}

void bloc_switchable::_on_TimerSon_timeout() {
    if (auto* v = dynamic_cast<AudioVoice*>(get_node_or_null("Son"))) v->stop();
}

MIR_REGISTER_SCRIPT(bloc_switchable, "Objects/BlockSwitch/bloc_switchable") {
    c.property("ouvert", &bloc_switchable::ouvert);
    c.method("invert", &bloc_switchable::invert);
    c.method("ouvre", &bloc_switchable::ouvre);
    c.method("ferme", &bloc_switchable::ferme);
    c.method("_on_TimerSon_timeout", &bloc_switchable::_on_TimerSon_timeout);
}

}  // namespace mir::game
