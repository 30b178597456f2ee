/*
 * Runs a timed overlay: ready() starts the countdown, presses shorten it through input() and
 * shorten(), and the timeout hides and frees the control.
 */
#include "game/Mob/Menu_Masque.h"

#include "engine/scene/input_event.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Menu_Masque::ready() {
    util::connect_method(this, "Timer_masque", "timeout", "_on_Timer_masque_timeout");
    if (auto* t = get_node_as<Timer>("Timer_masque")) t->start();
    else print("Menu_Masque : Timer_masque introuvable");
    // With no Global the scene's own caption stays.
    const Global* g = Global::of(this);
    if (g && g->detect_language() != "FR") util::set_caption(this, "Label", ENGLISH_TEXT);
    util::play_animation(this, "AnimationPlayer", "ouvre");
}

void Menu_Masque::input(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (e.pressed && (e.kind == K::Key || e.kind == K::JoyButton || e.kind == K::MouseButton)) shorten();
}

void Menu_Masque::shorten() {
    auto* t = get_node_as<Timer>("Timer_masque");
    if (!t) return;
    const double left = t->get_time_left();
    // The strict test means start() gets a time above zero: with 3.5 s left a press leaves 2.5 s,
    // while at 1.0 s or less the countdown runs on untouched.
    if (left > PRESS_CUT) t->start(left - PRESS_CUT);
}

void Menu_Masque::_on_Timer_masque_timeout() {
    hide();
    queue_free();
}

MIR_REGISTER_SCRIPT(Menu_Masque, names::kMaskOverlay) {
    c.method("shorten", &Menu_Masque::shorten);
    c.method("_on_Timer_masque_timeout", &Menu_Masque::_on_Timer_masque_timeout);
}

}  // namespace mir::game
