#include "game/UI/Menu.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "game/UI/Transition/Transition.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"

namespace mir::game {

void Menu::ready() {
    get_tree()->service<DialogSystem>().load();
    menu::open_wipe(this);
    menu::play_animation(this, "CielRougeSoleil", "zoom");
    menu::play_animation(this, "Lapiwifi", "lapiwwifi_1");
    menu::play_animation(this, "mirdolan", "mirdolan");
    menu::play_animation(this, "soleil", "soleil");

    menu::setup_load_timer(this, [this] { _on_Load_timeout(); });
    menu::on_button(this, "Play", "button_down", [this] { _on_Play_button_down(); });
    menu::on_button(this, "Quit", "button_down", [this] { _on_Quit_button_down(); });
    menu::on_button(this, "Usine1", "button_down", [this] { _on_Usine1_button_down(); });
    menu::on_button(this, "Play", "focus_entered", [this] { _on_Play_focus_entered(); });
    menu::on_button(this, "Quit", "focus_entered", [this] { _on_Quit_focus_entered(); });

    if (OS::get().get_name() == "Android") menu::set_node_shown(this, "Quit", false);
    give_focus();
    if (menu::language_of(this) == "ENG") {
        menu::set_caption(this, "Play", " PLAY");
        menu::set_caption(this, "Quit", "QUIT");
    }
}

void Menu::give_focus() {
    if (OS::get().get_name() == "Android") menu::focus(this, "Rien");
    else menu::focus(this, "Play");
}

void Menu::physics_process(double) {
    Input& in = Input::of(*get_tree());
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
    switch (destination) {
        case lieu::quit: get_tree()->quit(0); break;
        case lieu::menu2: get_tree()->change_scene(names::kPlayMenu); break;
        case lieu::usine:
        case lieu::nature:
            // Nothing lies behind these from the title: show the menu again instead of a dead end.
            print("Menu : aucune scène pour cette destination, le menu reste ouvert");
            if (Transition* t = menu::transition_of(this)) t->open(1.0);
            give_focus();
            break;
    }
}

MIR_REGISTER_SCRIPT(Menu, "UI/Menu") {
    c.property(
        "destination", [](const Menu& m) { return Value(int64_t(m.destination)); },
        [](Menu& m, const Value& v) { m.destination = Menu::lieu(std::clamp<int64_t>(v.as_int(), 0, 3)); },
        Value::Type::Int);
    c.property("save_path", &Menu::save_path);
    c.method_raw("leave", [](Menu& m, const Args& a) {
        if (!a.empty()) m.leave(Menu::lieu(std::clamp<int64_t>(a[0].as_int(), 0, 3)));
        return Value();
    });
    c.method("_on_Load_timeout", &Menu::_on_Load_timeout);
    c.method("_on_Play_button_down", &Menu::_on_Play_button_down);
    c.method("_on_Quit_button_down", &Menu::_on_Quit_button_down);
    c.method("_on_Usine1_button_down", &Menu::_on_Usine1_button_down);
    c.method("_on_Play_focus_entered", &Menu::_on_Play_focus_entered);
    c.method("_on_Quit_focus_entered", &Menu::_on_Quit_focus_entered);
}

}  // namespace mir::game
