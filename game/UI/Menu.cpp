/*
 * Runs the title screen. ready() wires the buttons, and each way out passes through leave(), which
 * records the destination and lets the shared menu helpers close the wipe and run the "Load"
 * timer. _on_Load_timeout() then acts on the recorded destination, or brings the menu back when
 * there is nowhere to go.
 */
#include "game/UI/Menu.h"

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "game/UI/Transition/Transition.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Menu::ready() {
    get_tree()->service<DialogSystem>().load();
    menu::open_wipe(this);
    util::play_animation(this, "CielRougeSoleil", "zoom");
    util::play_animation(this, "Lapiwifi", "lapiwwifi_1");
    util::play_animation(this, "mirdolan", "mirdolan");
    util::play_animation(this, "soleil", "soleil");

    menu::setup_load_timer(this, [this] { _on_Load_timeout(); });
    util::on_signal(this, "Play", "button_down", [this] { _on_Play_button_down(); });
    util::on_signal(this, "Quit", "button_down", [this] { _on_Quit_button_down(); });
    util::on_signal(this, "Usine1", "button_down", [this] { _on_Usine1_button_down(); });
    util::on_signal(this, "Play", "focus_entered", [this] { _on_Play_focus_entered(); });
    util::on_signal(this, "Quit", "focus_entered", [this] { _on_Quit_focus_entered(); });

    if (OS::get().get_name() == "Android") util::set_shown(this, "Quit", false);
    // Comes after the focus_entered hooks are connected, so focusing Play also sets the
    // destination to menu2. On Android the focus goes to Rien, which has no hook, and the
    // destination stays as it was.
    give_focus();
    if (menu::language_of(this) == "ENG") {
        util::set_caption(this, "Play", " PLAY");
        util::set_caption(this, "Quit", "QUIT");
    }
}

void Menu::give_focus() {
    if (OS::get().get_name() == "Android") util::focus(this, "Rien");
    else util::focus(this, "Play");
}

void Menu::physics_process(double) {
    Input& in = Input::of(*get_tree());
    // Polling the release rather than the held state makes one press leave once, however long it
    // is held.
    if (in.is_action_just_released("action") || in.is_action_just_released("jump")) {
        print("start");
        leave(destination);
    }
}

void Menu::leave(lieu to) {
    destination = to;
    menu::leave_step(this);
}

void Menu::_on_Load_timeout() {
    // The destination is read when the timer ends, not when it starts, so a focus change during
    // the wait still counts.
    if (menu::arrive(this, kDestinations, destination)) return;
    // Nothing lies behind the other rows from the title: show the menu again instead of a dead end.
    print("Menu : aucune scène pour cette destination, le menu reste ouvert");
    if (Transition* t = menu::transition_of(this)) t->open(1.0);
    give_focus();
}

MIR_REGISTER_SCRIPT(Menu, "UI/Menu") {
    menu::register_destination(c);
    c.property("save_path", &Menu::save_path);
    c.method("_on_Load_timeout", &Menu::_on_Load_timeout);
    c.method("_on_Play_button_down", &Menu::_on_Play_button_down);
    c.method("_on_Quit_button_down", &Menu::_on_Quit_button_down);
    c.method("_on_Usine1_button_down", &Menu::_on_Usine1_button_down);
    c.method("_on_Play_focus_entered", &Menu::_on_Play_focus_entered);
    c.method("_on_Quit_focus_entered", &Menu::_on_Quit_focus_entered);
}

}  // namespace mir::game
