#include "game/UI/Menu_Configuration.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"

namespace mir::game {

void Menu_Configuration::ready() {
    menu::setup_load_timer(this, [this] { _on_Load_timeout(); });
    menu::on_button(this, "Quit", "button_down", [this] { leave(lieu::menuplay); });
    menu::on_button(this, "Reset", "pressed", [this] { _on_Reset_pressed(); });
    menu::focus(this, "Rien");
    menu::open_wipe(this);
}

void Menu_Configuration::leave(lieu to) {
    destination = to;
    menu::leave_step(this);
}

void Menu_Configuration::_on_Load_timeout() {
    switch (destination) {
        case lieu::quit: get_tree()->quit(0); break;
        case lieu::menuplay: get_tree()->change_scene(names::kPlayMenu); break;
        case lieu::usine:
        case lieu::nature: break;
    }
}

void Menu_Configuration::_on_Reset_pressed() {
    menu::play_sound(this, "AudioClick");
    Global* g = Global::of(this);
    if (!g) return;
    std::string lang = g->detect_language();
    g->reset_to_default_bindings(lang);
    wait_frames(1, [this, lang] {
        if (Global* run = Global::of(this)) run->apply_key_bindings(lang);
        if (Node* panel = get_node_or_null("Menu_Configuration_touche"); panel && panel->has_method("update_buttons"))
            panel->call("update_buttons");
    });
}

MIR_REGISTER_SCRIPT(Menu_Configuration, "UI/Menu_Configuration") {
    c.property(
        "destination", [](const Menu_Configuration& m) { return Value(int64_t(m.destination)); },
        [](Menu_Configuration& m, const Value& v) {
            m.destination = Menu_Configuration::lieu(std::clamp<int64_t>(v.as_int(), 0, 3));
        },
        Value::Type::Int);
    c.method_raw("leave", [](Menu_Configuration& m, const Args& a) {
        if (!a.empty()) m.leave(Menu_Configuration::lieu(std::clamp<int64_t>(a[0].as_int(), 0, 3)));
        return Value();
    });
    c.method("_on_Load_timeout", &Menu_Configuration::_on_Load_timeout);
    c.method("_on_Reset_pressed", &Menu_Configuration::_on_Reset_pressed);
}

}  // namespace mir::game
