/*
 * Runs the trip overlay as a chain of callbacks: the countdown starts the dialog, the dialog's
 * strings drive the TV, and the end of the TV's closing animation removes the overlay. The signal
 * handlers are connected by name in `ready()`, so each depends on its entry in the registration
 * block at the end. The dialog traffic goes through `talker`, which also takes the strings that
 * are not commands of this screen.
 */
#include "game/UI/Menu_Champi/Menu_Champi.h"

#include "engine/anim/animation_player.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/Global/Global.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {
constexpr const char* kTv = "ecran_TV_champix/AnimationPlayer";
}

Menu_Champi::Menu_Champi() : talker(*this, names::kMushroomTimeline) {}

void Menu_Champi::ready() {
    util::connect_method(this, "Timer", "timeout", "_on_Timer_timeout");
    util::connect_method(this, "Load", "timeout", "_on_Load_timeout");
    util::connect_method(this, kTv, "animation_finished", "_on_AnimationPlayer_animation_finished");
    if (auto* t = get_node_as<Timer>("Timer")) t->start();
    play_tv("ouvre");
    apparition();
    // The timeline is chosen once, at opening, and copied; `Dialogue()` starts the copy, so a
    // value given to the property before `ready()` is overwritten.
    talker.choose_timeline();
    choix_dialogue = talker.timeline;
}

// A missing player or animation is skipped silently. For "ferme" that would mean no finished
// signal, and the overlay would stay.
void Menu_Champi::play_tv(const char* anim) {
    if (auto* p = get_node_as<AnimationPlayer>(kTv); p && p->has_animation(anim)) p->play(anim);
}

void Menu_Champi::add_time_to_timer(double time) {
    auto* t = get_node_as<Timer>("Timer");
    if (!t) return;
    if (!t->is_stopped()) {
        // Extends what is left rather than the full duration: with 4 s left, adding 5 restarts the
        // countdown at 9 s. A stopped countdown starts from `wait_time` instead, without the
        // sound.
        t->start(t->get_time_left() + time);
        util::play_sound(this, "Son_ajout");
    } else {
        t->start(t->wait_time + time);
    }
}

void Menu_Champi::apparition() {
    if (SceneTree* tree = get_tree())
        for (const NodeRef& ghost : util::group_members(tree, "vision")) util::call_if_has(ghost.get(), "apparition");
}

void Menu_Champi::_on_Timer_timeout() {
    // Set before the dialog starts, so its timeline can already read 2.
    if (SceneTree* tree = get_tree()) tree->service<DialogSystem>().set_variable("Objet/Champi_Trip", int64_t(2));
    if (auto* t = get_node_as<Timer>("Timer")) t->stop();
    Dialogue();
}

void Menu_Champi::Dialogue() {
    // The HUD is hidden only when the talker reports a start; otherwise no "quit" would come to
    // end the dialog.
    if (!talker.start(choix_dialogue)) return;
    hide_ui_elements();
}

// Commands of this screen are matched first, then the string is offered to `take_puce`, and only
// what that refuses is treated as a letter. `envoie_lettre()` runs after every string, commands
// included.
void Menu_Champi::dialog_listener(const std::string& text) {
    if (text == "fin_de_trip") {
        play_tv("ferme");
        // Mushrooms can restart the countdown after its end; stopping it here keeps a second
        // dialog from opening while "ferme" plays.
        if (auto* t = get_node_as<Timer>("Timer")) t->stop();
    } else if (text == "quit") {
        show_ui_elements();
    } else if (text == "vision") {
        apparition();
    } else if (!Talker::take_puce(get_tree(), text)) {
        talker.take_letter(text);
    }
    envoie_lettre();
}

void Menu_Champi::show_ui_elements() { talker.fin_dialogue(); }

void Menu_Champi::hide_ui_elements() {
    if (Global* g = Global::of(this)) g->hide_ui_elements();
}

void Menu_Champi::_on_Load_timeout() { play_tv("ouvre"); }

void Menu_Champi::_on_AnimationPlayer_animation_finished(const std::string& anim) {
    // "ouvre" ends here too and must leave the overlay alive.
    if (anim != "ferme") return;
    hide();
    queue_free();
}

MIR_REGISTER_SCRIPT(Menu_Champi, "UI/Menu_Champi/Menu_Champi") {
    register_talker_properties(c);
    c.property("choix_dialogue", &Menu_Champi::choix_dialogue);
    c.method("add_time_to_timer", &Menu_Champi::add_time_to_timer);
    c.method("apparition", &Menu_Champi::apparition);
    c.method("Dialogue", &Menu_Champi::Dialogue);
    c.method("dialog_listener", &Menu_Champi::dialog_listener);
    c.method("show_ui_elements", &Menu_Champi::show_ui_elements);
    c.method("hide_ui_elements", &Menu_Champi::hide_ui_elements);
    c.method("envoie_lettre", &Menu_Champi::envoie_lettre);
    c.method("_on_Timer_timeout", &Menu_Champi::_on_Timer_timeout);
    c.method("_on_Load_timeout", &Menu_Champi::_on_Load_timeout);
    c.method("_on_AnimationPlayer_animation_finished", &Menu_Champi::_on_AnimationPlayer_animation_finished);
}

}  // namespace mir::game
