/*
 * Builds the default key tables, filters saved ones and turns a language's table into input-map
 * events. A table maps an action to a list whose entries are key codes (numbers) or pad buttons
 * (strings with the pad prefix). bind_keys and bind_all only add events, the first for keys alone;
 * rebind_exactly removes the old ones and then hands over to bind_all. A bad entry is printed and
 * skipped, so the rest of its list still gets bound.
 */
#include "game/Global/bindings.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/input/input_map.h"
#include "engine/input/key_codes.h"

namespace mir::game::bindings {

// Only the part before the first underscore counts: "fr_FR" and plain "fr" give "FR". Anything
// else, an empty locale included, gives "ENG".
std::string language_from_locale(const std::string& locale) {
    std::string lang = locale.substr(0, locale.find('_'));
    if (lang == "fr") return "FR";
    return "ENG";
}

namespace {

Array entries(std::initializer_list<Value> v) { return Array(v); }

// The parameters are the three keys that differ between the two layouts; the other entries are
// shared, so a change here reaches both languages.
Dictionary table_for(int up, int left, int right_item_second) {
    Dictionary t;
    t.set("up", entries({up, Key::Up}));
    t.set("down", entries({Key::S, Key::Down}));
    t.set("left", entries({left, Key::Left}));
    t.set("right", entries({Key::D, Key::Right}));
    t.set("action", entries({Key::B, Key::O, Key::Enter, BUTTON_ACTION}));
    t.set("jump", entries({Key::Space, Key::L, BUTTON_JUMP}));
    t.set("left_item", entries({Key::V, Key::K}));
    t.set("right_item", entries({Key::N, right_item_second}));
    t.set("pause", entries({Key::Escape, Key::H}));
    return t;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// A key entry's code, or Key::None when the entry is not a usable key code.
int key_code(const Value& entry) {
    // Accepts whole numbers from 1 to 0x7fffffff that is_valid_key also knows; 65.5 fails the
    // whole-number test. The upper bound keeps the cast to int within range.
    if (!entry.is_number()) return Key::None;
    double d = entry.as_float();
    if (d != double(int64_t(d)) || d < 1 || d > double(0x7fffffff)) return Key::None;
    int code = int(d);
    return is_valid_key(code) ? code : Key::None;
}

void bind_key(InputMap& map, const std::string& action, const Value& entry) {
    int code = key_code(entry);
    if (code == Key::None) {
        print("Touche invalide pour ", action, " : ", entry);
        return;
    }
    map.action_add_event(action, InputEvent::key(code, true));
}

template <class F>
void for_each_entry(const Dictionary& actions, F&& f) {
    for (const auto& [action, list] : actions) {
        if (!action.is_string() || !list.is_array()) continue;
        for (const Value& e : list.as_array()) f(action.str_ref(), e);
    }
}

}  // namespace

Dictionary default_tables() {
    Dictionary t;
    t.set("ENG", table_for(Key::W, Key::A, Key::Semicolon));
    t.set("FR", table_for(Key::Z, Key::Q, Key::M));
    return t;
}

bool is_pad_entry(const Value& entry) { return entry.is_string() && starts_with(entry.str_ref(), kPadPrefix); }

// Splits the entry at commas and reads the number after the first space of the first piece that
// starts with "Bouton": "X, Bouton 12" gives 12. That piece decides alone, so "Bouton" without a
// number, or "Bouton 1a", gives -1 even if another piece follows.
int extract_joypad_button_index(const std::string& entry) {
    size_t start = 0;
    while (start <= entry.size()) {
        size_t comma = entry.find(',', start);
        std::string piece = trim(entry.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (starts_with(piece, "Bouton")) {
            size_t space = piece.find(' ');
            if (space == std::string::npos) return -1;
            std::string num = trim(piece.substr(space + 1));
            // At most four digits, which keeps atoi far from overflow.
            if (num.empty() || num.size() > 4) return -1;
            for (char c : num)
                if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
            return std::atoi(num.c_str());
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return -1;
}

void bind_keys(InputMap& map, const Dictionary& actions) {
    for_each_entry(actions, [&](const std::string& action, const Value& e) {
        if (is_pad_entry(e)) print("Aucune action de manette trouvée pour : ", e);
        else bind_key(map, action, e);
    });
}

void bind_all(InputMap& map, const Dictionary& actions) {
    for_each_entry(actions, [&](const std::string& action, const Value& e) {
        if (!is_pad_entry(e)) {
            bind_key(map, action, e);
            return;
        }
        int button = extract_joypad_button_index(e.str_ref());
        if (button < 0) {
            print("Erreur de récupération du bouton de manette pour : ", e);
            return;
        }
        map.action_add_event(action, InputEvent::joy_button(button, true, 0));
    });
}

void rebind_exactly(InputMap& map, const Dictionary& actions) {
    for (const auto& [action, list] : actions) {
        if (!action.is_string() || !list.is_array() || !map.has_action(action.str_ref())) continue;
        // Only the kinds of input present in the new list are replaced: a list of keys alone
        // leaves the action's pad buttons bound, and an empty list removes nothing.
        bool keys = false, pads = false;
        for (const Value& e : list.as_array()) (is_pad_entry(e) ? pads : keys) = true;
        // Events are gathered first and erased afterwards, so the action's list does not change
        // while it is being walked.
        std::vector<InputEvent> drop;
        for (const InputEvent& e : map.get_action_list(action.str_ref()))
            if ((keys && e.kind == InputEvent::Kind::Key) || (pads && e.kind == InputEvent::Kind::JoyButton))
                drop.push_back(e);
        for (const InputEvent& e : drop) map.action_erase_event(action.str_ref(), e);
    }
    bind_all(map, actions);
}

// Returns false, with `out` untouched, only when the value is not a dictionary. Otherwise unusable
// parts are dropped one by one and the result is true, even if little or nothing is left.
bool sanitize_table(const Value& v, Dictionary& out) {
    if (!v.is_dict()) return false;
    out = Dictionary();
    for (const auto& [lang, actions] : v.as_dict()) {
        if (!lang.is_string() || !actions.is_dict()) {
            print("Table de touches sauvegardée : langue ignorée ", lang);
            continue;
        }
        Dictionary clean_actions;
        for (const auto& [action, list] : actions.as_dict()) {
            if (!action.is_string() || !list.is_array()) {
                print("Table de touches sauvegardée : action ignorée ", action);
                continue;
            }
            Array clean;
            for (const Value& e : list.as_array()) {
                // Strings pass through unchecked and are judged when they are bound. Numbers are
                // stored again as integers, so 65.0 becomes 65.
                if (e.is_string() || key_code(e) != Key::None)
                    clean.push_back(e.is_string() ? e : Value(int64_t(key_code(e))));
                else print("Table de touches sauvegardée : entrée ignorée ", e, " pour ", action);
            }
            // An action whose entries were all dropped is still kept, with an empty list.
            clean_actions.set(action, clean);
        }
        out.set(lang, clean_actions);
    }
    return true;
}

}  // namespace mir::game::bindings
