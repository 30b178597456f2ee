#include "game/UI/Manette/Menu_Configuration_touche.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/Global/Global.h"
#include "game/Global/bindings.h"
#include "game/common/input_actions.h"

namespace mir::game {

namespace {

Button* row_button(Node* panel, const std::string& name) {
    if (auto* b = panel->get_node_as<Button>("Rows/" + name)) return b;
    return dynamic_cast<Button*>(panel->find_node(name));
}

}  // namespace

void Menu_Configuration_touche::ready() {
    for (const std::string& action : play_actions()) {
        for (bool pad : {false, true}) {
            Button* b = row_button(this, action + (pad ? "_button2" : "_button"));
            if (!b) continue;
            b->connect("pressed", Callable([this, action, pad](const Args&) { begin_rebind(action, pad); }));
        }
    }
    update_buttons();
}

void Menu_Configuration_touche::update_buttons() {
    Global* g = Global::of(this);
    if (!g) return;
    Value table = g->key_bindings.get(g->current_language);
    if (!table.is_dict()) return;
    for (const auto& [action_v, entries_v] : table.as_dict()) {
        const std::string action = action_v.as_string();
        std::string key_caption = "None", pad_caption = "None";
        bool key_found = false, pad_found = false;
        if (entries_v.is_array()) {
            for (const Value& e : entries_v.as_array()) {
                if (bindings::is_pad_entry(e)) {
                    if (pad_found) continue;
                    int b = bindings::extract_joypad_button_index(e.as_string());
                    if (b < 0) continue;
                    pad_caption = "Périphérique 0, Bouton " + std::to_string(b);
                    pad_found = true;
                } else if (!key_found && e.is_int()) {
                    key_caption = key_name(int(e.as_int()));
                    key_found = true;
                }
            }
        }
        if (Button* b = row_button(this, action + "_button")) b->text = key_caption;
        if (Button* b = row_button(this, action + "_button2")) b->text = pad_caption;
    }
}

void Menu_Configuration_touche::begin_rebind(const std::string& action, bool pad) {
    waiting_ = action;
    waiting_pad_ = pad;
    if (Button* b = row_button(this, action + (pad ? "_button2" : "_button"))) b->text = "...";
}

void Menu_Configuration_touche::finish(const Value& entry, const InputEvent& binding) {
    Global* g = Global::of(this);
    std::string action = waiting_;
    waiting_.clear();
    if (!g || !get_tree()) return;
    InputMap& map = Input::of(*get_tree()).map();
    if (!map.has_action(action)) map.add_action(action);
    map.action_erase_events(action);
    map.action_add_event(action, binding);
    Value table_v = g->key_bindings.get(g->current_language);
    Dictionary table = table_v.is_dict() ? table_v.as_dict() : Dictionary();
    Array one;
    one.push_back(entry);
    table.set(action, one);
    g->key_bindings.set(g->current_language, table);
    print("Touche changée pour ", action, " : ", entry);
    update_buttons();
}

bool Menu_Configuration_touche::rebind_key(int key_code) {
    if (waiting_.empty() || waiting_pad_) return false;
    finish(Value(int64_t(key_code)), InputEvent::key(key_code, true));
    return true;
}

bool Menu_Configuration_touche::rebind_pad_button(int button) {
    if (waiting_.empty() || !waiting_pad_) return false;
    finish(Value("Périphérique 0, Bouton " + std::to_string(button)), InputEvent::joy_button(button, true, 0));
    return true;
}

void Menu_Configuration_touche::input(const InputEvent& e) {
    if (waiting_.empty() || !e.pressed || e.echo) return;
    if ((e.kind == InputEvent::Kind::Key && e.code == Key::Escape) ||
        (e.kind == InputEvent::Kind::JoyButton && e.code == JoyButton::Back)) {
        waiting_.clear();
        update_buttons();
        set_input_as_handled();
        return;
    }
    if (e.kind == InputEvent::Kind::Key && !waiting_pad_) {
        rebind_key(e.code);
        set_input_as_handled();
    } else if (e.kind == InputEvent::Kind::JoyButton && waiting_pad_) {
        rebind_pad_button(e.code);
        set_input_as_handled();
    }
}

MIR_REGISTER_SCRIPT(Menu_Configuration_touche, "UI/Manette/Menu_Configuration_touche") {
    c.method("update_buttons", &Menu_Configuration_touche::update_buttons);
    c.method("begin_rebind", &Menu_Configuration_touche::begin_rebind);
}

}  // namespace mir::game
