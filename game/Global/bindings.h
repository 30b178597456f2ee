// Language and key-binding tables of the run state.
//
// A binding table maps a language code ("ENG", "FR") to a map from action name to a list of
// entries. An entry is a key, stored as the engine's stable key code (engine/input/key_codes.h;
// character keys by the code of their upper-case character), or a gamepad button, stored as the
// text "Périphérique 0, Bouton N". Saved tables hold the same numbers.
#pragma once

#include <string>

#include "engine/core/value.h"

namespace mir {
class InputMap;
}

namespace mir::game::bindings {

inline constexpr const char* BUTTON_ACTION = "Périphérique 0, Bouton 3";
inline constexpr const char* BUTTON_JUMP = "Périphérique 0, Bouton 0";
inline constexpr const char* kPadPrefix = "Périphérique";

// "FR" when the locale's language (the part before the first underscore) is "fr", "ENG" for
// "en" and for every other language.
std::string language_from_locale(const std::string& locale);

// The default tables of the nine play actions, "ENG" then "FR" (a fresh copy on each call).
Dictionary default_tables();

// Whether an entry is a gamepad button (text beginning with "Périphérique").
bool is_pad_entry(const Value& entry);
// The button number of a gamepad entry: the number after the space in the comma-separated piece
// beginning with "Bouton"; -1 when there is no such piece or no number.
int extract_joypad_button_index(const std::string& entry);

// Binds the key entries of `actions` (action -> entries) on top of what each action has; gamepad
// entries are left for `bind_all` (one printed line each).
void bind_keys(InputMap& map, const Dictionary& actions);
// Binds every entry, keys and gamepad buttons of pad 0, on top of what each action has; a
// malformed gamepad entry is skipped with a printed line.
void bind_all(InputMap& map, const Dictionary& actions);
// Binds each action of `actions` to exactly its entries, kind by kind: an action whose list holds
// keys loses its other keys, one whose list holds gamepad buttons its other buttons; bindings of a
// kind its list does not name (the pad buttons beside a remapped key, stick axes) stay.
void rebind_exactly(InputMap& map, const Dictionary& actions);

// A binding table read from a save file, checked: languages and actions are texts, entries are
// key codes or texts; anything else is dropped with a printed line. False when `v` is not a
// dictionary at all (the table is then left alone).
bool sanitize_table(const Value& v, Dictionary& out);

}  // namespace mir::game::bindings
