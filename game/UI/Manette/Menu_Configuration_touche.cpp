/*
 * Rebinds actions one press at a time. A click on a binding button stores its action in
 * current_action_to_change; while that string is non-empty, input() turns the next key or gamepad
 * press into an event and hands it to assign(). assign() changes the live input map first, then
 * the run state's table, and update_buttons() redraws the captions from both. current_language
 * picks the table, detected_language the language of the messages.
 */
#include "game/UI/Manette/Menu_Configuration_touche.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "game/Global/Global.h"
#include "game/Global/bindings.h"
#include "game/common/node_util.h"

namespace mir::game {

namespace {

constexpr const char* kMessage = "Rows/Ligne8/Message";

// Serves both as the caption on screen and as the entry stored in the binding table, so a change
// of wording here changes the stored data too. Button 3 gives the prefix followed by " 0, Bouton
// 3".
std::string pad_caption(int button) {
    return std::string(bindings::kPadPrefix) + " 0, Bouton " + std::to_string(button);
}

bool is_pad_button(const InputEvent& e) { return e.kind == InputEvent::Kind::JoyButton; }
bool is_key(const InputEvent& e) { return e.kind == InputEvent::Kind::Key; }

// The English captions of the rows' labels (the scene holds the French ones).
const std::pair<const char*, const char*> kEnglishLabels[] = {{"up_label", "UP"},
                                                              {"down_label", "DOWN"},
                                                              {"left_label", "LEFT"},
                                                              {"right_label", "RIGHT"},
                                                              {"action_label", "ACTION"},
                                                              {"jump_label", "JUMP"},
                                                              {"left_item_label", "PREV. ITEM"},
                                                              {"right_item_label", "NEXT ITEM"},
                                                              {"start_label", "START"},
                                                              {"select_label", "SELECT"},
                                                              {"LB_label", "LB"},
                                                              {"LT_label", "LT"},
                                                              {"RB_label", "RB"},
                                                              {"RT_label", "RT"}};

}  // namespace

// Two buttons may start the same action: "jump_button" and "jump_button2" both give "jump". The
// table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::pair<std::string, std::string>>& Menu_Configuration_touche::button_actions() {
    static const std::vector<std::pair<std::string, std::string>> table = {{"up_button", "up"},
                                                                           {"down_button", "down"},
                                                                           {"left_button", "left"},
                                                                           {"right_button", "right"},
                                                                           {"action_button", "action"},
                                                                           {"jump_button", "jump"},
                                                                           {"jump_button2", "jump"},
                                                                           {"left_item_button", "left_item"},
                                                                           {"right_item_button", "right_item"},
                                                                           {"start_button", "start"},
                                                                           {"select_button", "select"},
                                                                           {"LB_button", "LB"},
                                                                           {"LB_button2", "LB"},
                                                                           {"LT_button", "LT"},
                                                                           {"LT_button2", "LT"},
                                                                           {"RB_button", "RB"},
                                                                           {"RT_button2", "RT"}};
    return table;
}

// Tries the name under each child of Rows in turn and returns the first match, so a name should
// occur in one row only. Gives null when Rows or the name is missing. ready() finds the row labels
// through it as well.
Node* Menu_Configuration_touche::find_button(const std::string& name) {
    Node* rows = get_node_or_null("Rows");
    if (!rows) return nullptr;
    for (Node* row : rows->get_children())
        if (Node* b = row->get_node_or_null(name)) return b;
    return nullptr;
}

// current_language is set before update_buttons() runs, because that method picks the table by it.
// Without a Global, current_language keeps its value and detected_language copies it.
void Menu_Configuration_touche::ready() {
    Global* g = Global::of(this);
    if (g) current_language = g->detect_language();
    for (const auto& [button, action] : button_actions()) {
        // The handler runs long after this loop, so it captures its own copy of the action name.
        std::string a = action;
        if (Node* b = find_button(button))
            b->connect("pressed", Callable::bound(this, [this, a](const Args&) { _on_change_key_button_pressed(a); }));
    }
    if (auto* t = get_node_as<Timer>("TimerMessage")) t->connect("timeout", Callable(this, "_on_TimerMessage_timeout"));
    update_buttons();
    list_input_map_actions();
    detected_language = g ? g->detect_language() : current_language;
    if (detected_language == "FR") {
        util::set_caption(this, kMessage, "Clique sur le bouton que tu veux modifier");
    } else {
        for (auto [label, text] : kEnglishLabels)
            if (Node* l = find_button(label)) util::set_caption(l, ".", text);
    }
}

// The table of the current language only decides which actions are visited; the captions come from
// the live input map. An action absent from that table keeps its old caption, and one absent from
// the map shows "None" twice.
void Menu_Configuration_touche::update_buttons() {
    Global* g = Global::of(this);
    if (!g || !get_tree()) return;
    Value table = g->key_bindings.get(current_language);
    if (!table.is_dict()) return;
    const InputMap& map = Input::of(*get_tree()).map();
    for (const auto& [action_v, entries] : table.as_dict()) {
        if (!action_v.is_string()) continue;
        const std::string& action = action_v.str_ref();
        std::string key = "None", pad = "None";
        if (map.has_action(action)) {
            for (const InputEvent& e : map.get_action_list(action)) {
                // "None" doubles as the "nothing found yet" mark, so the first event of each kind
                // wins and later ones are passed over.
                if (key == "None" && is_key(e)) key = key_name(e.code);
                if (pad == "None" && is_pad_button(e)) pad = pad_caption(e.code);
            }
        }
        if (Node* b = find_button(action + "_button")) util::set_caption(b, ".", key);
        if (Node* b = find_button(action + "_button2")) util::set_caption(b, ".", pad);
    }
}

// Mouse clicks are not consumed while waiting, so clicking another binding button simply replaces
// the waiting action.
void Menu_Configuration_touche::_on_change_key_button_pressed(const std::string& action) {
    current_action_to_change = action;
    message("Appuie sur la nouvelle touche, s'il te plaît.", "Please press the new key");
}

void Menu_Configuration_touche::message(const char* fr, const char* eng) {
    util::set_caption(this, kMessage, detected_language == "FR" ? fr : eng);
}

void Menu_Configuration_touche::_on_TimerMessage_timeout() {
    message("Clique sur le bouton que tu veux modifier", "Click the button you want to change");
}

void Menu_Configuration_touche::input(const InputEvent& e) {
    // Releases and repeats are passed over, so a key that is already down is not assigned by being
    // held or let go.
    if (current_action_to_change.empty() || !e.pressed || e.echo) return;
    if (is_key(e)) {
        // A new event is built from the code alone, so nothing else carried by the incoming press
        // ends up in the map. A key is stored in the table as its integer code, a gamepad button
        // as its caption text.
        assign(InputEvent::key(e.code, true), Value(int64_t(e.code)));
    } else if (is_pad_button(e)) {
        assign(InputEvent::joy_button(e.code, true, 0), Value(pad_caption(e.code)));
    } else {
        return;
    }
    // The assigning press stops here: Enter or Space would otherwise press the focused button
    // again and start a new wait.
    set_input_as_handled();
}

// Example: an action has keys A and B and gamepad button 0. Assigning key C keeps button 0 and
// leaves C, button 0; assigning button 2 instead keeps both keys and leaves button 2, A, B.
void Menu_Configuration_touche::assign(const InputEvent& binding, const Value& entry) {
    Global* g = Global::of(this);
    const std::string action = current_action_to_change;
    // Leaving here keeps the action waiting, since the name is cleared only after a completed
    // assignment.
    if (!g || !get_tree()) return;
    InputMap& map = Input::of(*get_tree()).map();
    if (!map.has_action(action)) map.add_action(action);
    // The events of the other kind have to be collected before the erase below, which empties the
    // whole action.
    std::vector<InputEvent> kept;
    for (const InputEvent& e : map.get_action_list(action))
        if (is_key(binding) ? is_pad_button(e) : is_key(e)) kept.push_back(e);
    map.action_erase_events(action);
    map.action_add_event(action, binding);
    for (const InputEvent& e : kept) map.action_add_event(action, e);
    Value table_v = g->key_bindings.get(current_language);
    // A language without a table starts from an empty dictionary, which is why the result is
    // written back with set().
    Dictionary table = table_v.is_dict() ? table_v.as_dict() : Dictionary();
    table.set(action, Array({entry}));
    g->key_bindings.set(current_language, table);
    print("Touche changée pour ", action, " : ", entry);
    // Comes after both writes: it walks the table to find the action and reads the map for its
    // captions, so an earlier call would show the old binding.
    update_buttons();
    // Ends the wait; with the name still set, input() would take the next press as another
    // binding.
    current_action_to_change.clear();
    message("Impeccable ! Nouvelle touche assignée !", "Perfect! New key assigned !");
    if (auto* t = get_node_as<Timer>("TimerMessage")) t->start();
}

// Prints one line per action of the whole input map, including actions this panel does not offer.
// It changes nothing.
void Menu_Configuration_touche::list_input_map_actions() {
    if (!get_tree()) return;
    const InputMap& map = Input::of(*get_tree()).map();
    for (const std::string& action : map.get_actions()) {
        std::string line;
        for (const InputEvent& e : map.get_action_list(action)) {
            if (!line.empty()) line += ", ";
            switch (e.kind) {
                case InputEvent::Kind::Key: line += key_name(e.code); break;
                case InputEvent::Kind::JoyButton: line += pad_caption(e.code); break;
                case InputEvent::Kind::JoyAxis:
                    // Only the sign of the axis value is shown: axis 1 at -1.0 prints "Axe 1 -",
                    // while zero or a positive value prints "+".
                    line += "Axe " + std::to_string(e.code) + (e.axis_value < 0 ? " -" : " +");
                    break;
                default: line += "Autre"; break;
            }
        }
        print("Action : ", action, " -> ", line.empty() ? "aucune" : line);
    }
}

// ready() connects the timer by the string "_on_TimerMessage_timeout", so a renamed handler has to
// be changed in both places.
MIR_REGISTER_SCRIPT(Menu_Configuration_touche, "UI/Manette/Menu_Configuration_touche") {
    c.property("current_action_to_change", &Menu_Configuration_touche::current_action_to_change);
    c.property("current_language", &Menu_Configuration_touche::current_language);
    c.property("detected_language", &Menu_Configuration_touche::detected_language);
    c.method("update_buttons", &Menu_Configuration_touche::update_buttons);
    c.method("_on_change_key_button_pressed", &Menu_Configuration_touche::_on_change_key_button_pressed);
    c.method("list_input_map_actions", &Menu_Configuration_touche::list_input_map_actions);
    c.method("_on_TimerMessage_timeout", &Menu_Configuration_touche::_on_TimerMessage_timeout);
}

}  // namespace mir::game
