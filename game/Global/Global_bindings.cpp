// The run state's language and key-binding duties: the language from the locale, the binding
// tables (a saved table replaces the defaults at start-up), and the machine type.
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_tree.h"
#include "game/Global/Global.h"
#include "game/Global/SaveManager.h"
#include "game/Global/bindings.h"
#include "game/Global/save_record.h"
#include "game/common/input_actions.h"
#include "game/common/names.h"

namespace mir::game {

void Global::load_saved_bindings() {
    SaveManager::ReadResult saved = SaveManager::read(names::kSaveFile);
    if (const Value* table = saved.data.find(save_record::kKeyBindings)) {
        Dictionary clean;
        if (bindings::sanitize_table(*table, clean)) key_bindings = clean;
        else print("Table de touches sauvegardée illisible, table par défaut gardée");
    }
}

std::string Global::detect_language() const { return bindings::language_from_locale(OS::get().get_locale()); }

void Global::change_language(const std::string& lang_code) {
    Value actions = key_bindings.get(lang_code);
    if (!actions.is_dict()) {
        print("Langue non supportée : ", lang_code);
        return;
    }
    current_language = lang_code;
    if (get_tree()) bindings::bind_keys(Input::of(*get_tree()).map(), actions.as_dict());
}

void Global::apply_key_bindings(const std::string& language) {
    Value actions = key_bindings.get(language);
    if (actions.is_dict() && get_tree()) bindings::bind_all(Input::of(*get_tree()).map(), actions.as_dict());
    print("Key bindings updated for language: ", language);
}

void Global::bind_table_exactly(const Dictionary& actions) {
    if (!get_tree()) return;
    InputMap& map = Input::of(*get_tree()).map();
    for (const auto& [action, list] : actions)
        if (action.is_string() && !map.has_action(action.str_ref())) map.add_action(action.str_ref());
    bindings::rebind_exactly(map, actions);
    // The input map's own pad bindings stay, or a pad player could no longer move.
    for (const auto& [action, list] : actions)
        if (action.is_string()) bind_project_pad(map, action.str_ref());
}

void Global::bind_start_up_table(const std::string& language) {
    // A saved table replaces what its actions had: added on top of the defaults, a key the
    // player took away would be back after every restart.
    Value actions = key_bindings.get(language);
    if (actions.is_dict()) bind_table_exactly(actions.as_dict());
    print("Key bindings updated for language: ", language);
}

void Global::reset_to_default_bindings(const std::string& language) {
    Value defaults = default_key_bindings.get(language);
    if (defaults.is_dict()) {
        bind_table_exactly(defaults.as_dict());
        key_bindings.set(language, defaults.as_dict().duplicate(true));
    }
    print("Touches réinitialisées pour la langue : ", language);
}

int64_t Global::extract_joypad_button_index(const std::string& button_string) const {
    return bindings::extract_joypad_button_index(button_string);
}

void Global::set_machine_style(const std::string& type) {
    if (!machine_type.has(type)) {
        print("Global :Type de machine non reconnu :", type);
        return;
    }
    current_type = type;
    print("Global :Type de machine défini sur :", type);
}

}  // namespace mir::game
