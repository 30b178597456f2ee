/*
 * Connects the menu's buttons and resets the key bindings. Leaving takes two steps: `leave()`
 * records where to go and starts the closing, and the "Load" timeout looks that value up in
 * `kDestinations`. The reset also spans two moments, with the defaults restored at once and the
 * rest done a frame later.
 */
#include "game/UI/Menu_Configuration.h"

#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"
#include "game/common/node_util.h"

namespace mir::game {

void Menu_Configuration::ready() {
    menu::setup_load_timer(this, [this] { _on_Load_timeout(); });
    util::on_signal(this, "Quit", "button_down", [this] { leave(lieu::menuplay); });
    util::on_signal(this, "Reset", "pressed", [this] { _on_Reset_pressed(); });
    util::focus(this, "Rien");
    menu::open_wipe(this);
}

void Menu_Configuration::leave(lieu to) {
    destination = to;
    menu::leave_step(this);
}

void Menu_Configuration::_on_Load_timeout() { menu::arrive(this, kDestinations, destination); }

void Menu_Configuration::_on_Reset_pressed() {
    util::play_sound(this, "AudioClick");
    Global* g = Global::of(this);
    if (!g) return;
    std::string lang = g->detect_language();
    g->reset_to_default_bindings(lang);
    // The language is captured by value and Global is looked up again, so nothing in the delayed
    // step relies on a local or pointer from the earlier frame. The bindings are applied before
    // `update_buttons` so that the captions are refreshed from the new keys.
    wait_frames(1, [this, lang] {
        if (Global* run = Global::of(this)) run->apply_key_bindings(lang);
        if (Node* panel = get_node_or_null("Menu_Configuration_touche"); panel && panel->has_method("update_buttons"))
            panel->call("update_buttons");
    });
}

MIR_REGISTER_SCRIPT(Menu_Configuration, "UI/Menu_Configuration") {
    menu::register_destination(c);
    c.method("_on_Load_timeout", &Menu_Configuration::_on_Load_timeout);
    c.method("_on_Reset_pressed", &Menu_Configuration::_on_Reset_pressed);
}

}  // namespace mir::game
