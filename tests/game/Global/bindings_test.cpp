// Language detection and the key and gamepad binding tables: defaults per language, start-up
// binding of a saved table, applying and resetting.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/serialize.h"
#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/input/key_codes.h"
#include "engine/os/os.h"
#include "game/Global/bindings.h"
#include "game/common/input_actions.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using Bindings = GameTest;

// Asks the tree each time it is called, so the helpers keep working after a test has reset and
// booted again.
InputMap& map_of(SceneTree& tree) { return Input::of(tree).map(); }

// Only asks the map whether a pressed key would match; no event is sent, so no action starts.
bool key_is(SceneTree& tree, int key, const std::string& action) {
    return map_of(tree).event_is_action(InputEvent::key(key, true), action);
}

// The buttons are tested as coming from device 0.
bool pad_is(SceneTree& tree, int button, const std::string& action) {
    return map_of(tree).event_is_action(InputEvent::joy_button(button, true, 0), action);
}

TEST(Language, FromLocale) {
    struct Case {
        const char* locale;
        const char* lang;
    };
    // French needs "fr" alone or followed by an underscore, so "fra_XX" is not taken for it.
    // Everything else, the empty locale included, gives English.
    const Case cases[] = {{"fr_FR", "FR"},  {"fr_CA", "FR"},  {"fr", "FR"}, {"en_GB", "ENG"},
                          {"en_US", "ENG"}, {"de_DE", "ENG"}, {"", "ENG"},  {"fra_XX", "ENG"}};
    for (const auto& c : cases) EXPECT_EQ(game::bindings::language_from_locale(c.locale), c.lang) << c.locale;
}

TEST(Language, JoypadButtonIndex) {
    struct Case {
        const char* entry;
        int index;
    };
    // The number after "Bouton" is what counts: the space after the comma and even the device part
    // may be missing. Without a readable number the result is -1.
    const Case cases[] = {{"Périphérique 0, Bouton 3", 3}, {"Périphérique 0,Bouton 12", 12}, {"Périphérique 0", -1},
                          {"Périphérique 0, Bouton", -1},  {"Périphérique 0, Bouton x", -1}, {"Bouton 4", 4}};
    for (const auto& c : cases) EXPECT_EQ(game::bindings::extract_joypad_button_index(c.entry), c.index) << c.entry;
}

TEST_F(Bindings, StartUpLanguageAndDefaultKeys) {
    struct Case {
        const char* locale;
        const char* lang;
        int up;
        int left;
        int right_item;
    };
    const Case cases[] = {{"fr_FR", "FR", Key::Z, Key::Q, Key::M}, {"en_GB", "ENG", Key::W, Key::A, Key::Semicolon}};
    for (const auto& c : cases) {
        reset();
        // Set between reset and boot, because the language is chosen from the locale during
        // start-up.
        OS::get().set_locale(c.locale);
        boot();
        EXPECT_EQ(global->current_language, c.lang);
        EXPECT_TRUE(key_is(*tree, c.up, "up")) << c.lang;
        EXPECT_TRUE(key_is(*tree, Key::Up, "up")) << c.lang;
        EXPECT_TRUE(key_is(*tree, c.left, "left")) << c.lang;
        EXPECT_TRUE(key_is(*tree, Key::N, "right_item")) << c.lang;
        EXPECT_TRUE(key_is(*tree, c.right_item, "right_item")) << c.lang;
        EXPECT_TRUE(key_is(*tree, Key::Escape, "pause")) << c.lang;
        // The pad buttons are the same in both languages; only the letter keys follow the keyboard
        // layout.
        EXPECT_TRUE(pad_is(*tree, 3, "action")) << c.lang;
        EXPECT_TRUE(pad_is(*tree, 0, "jump")) << c.lang;
        // Z and W change places between the layouts, so the other language's key must not move the
        // hero as well.
        EXPECT_FALSE(key_is(*tree, std::string(c.lang) == "FR" ? Key::W : Key::Z, "up")) << c.lang;
    }
}

TEST_F(Bindings, NoKeyDoesTwoGameActionsInEitherLanguage) {
    // The menus' ui_* actions share keys with play on purpose (Enter, Escape, arrows); every
    // other action, the tape sampler's included, owns its keys.
    for (const char* locale : {"fr_FR", "en_GB"}) {
        reset();
        OS::get().set_locale(locale);
        boot();
        // Maps each key code to the first action found with it. emplace leaves an existing entry
        // alone, so on a clash the iterator still names the first owner; the same key listed twice
        // in one action is allowed.
        std::map<int, std::string> owner;
        for (const std::string& a : map_of(*tree).get_actions()) {
            if (a.rfind("ui_", 0) == 0) continue;
            for (const InputEvent& e : map_of(*tree).get_action_list(a)) {
                // Pad buttons have small codes of their own, which would be mistaken for keys in
                // this map.
                if (e.kind != InputEvent::Kind::Key) continue;
                auto [it, fresh] = owner.emplace(e.code, a);
                EXPECT_TRUE(fresh || it->second == a)
                    << locale << ": key " << e.code << " is both " << it->second << " and " << a;
            }
        }
        // Shows that the sampler's actions are really bound, since an action without keys would
        // pass the loop above unnoticed.
        EXPECT_TRUE(key_is(*tree, Key::R, "rec")) << locale;
        EXPECT_TRUE(key_is(*tree, Key::Num3, "LT")) << locale;
    }
}

TEST_F(Bindings, PadEntriesAndMalformedOnes) {
    Dictionary actions;
    // Two good entries enclose one without a button and one negative key code, so stopping at the
    // first bad entry would lose button 9.
    actions.set("left_item",
                Array({"Périphérique 0, Bouton 7", "Périphérique 0", int64_t(-5), "Périphérique 0, Bouton 9"}));
    global->key_bindings.set("FR", actions);
    LogCapture log;
    global->apply_key_bindings("FR");
    EXPECT_TRUE(pad_is(*tree, 7, "left_item"));
    EXPECT_TRUE(pad_is(*tree, 9, "left_item")) << "entries after a bad one are still bound";
    EXPECT_TRUE(log.contains("Erreur de récupération du bouton de manette pour : Périphérique 0"));
    EXPECT_TRUE(log.contains("Key bindings updated for language: FR"));
}

TEST_F(Bindings, ApplyingTwiceBindsNothingNew) {
    // The fixture has already bound the defaults at boot, so these sizes include them, and
    // applying the same table again must leave them unchanged.
    std::vector<size_t> before;
    for (const char* a : {"up", "action", "jump"}) before.push_back(map_of(*tree).get_action_list(a).size());
    global->apply_key_bindings("FR");
    global->apply_key_bindings("FR");
    size_t i = 0;
    // Visits the actions in the same order as the loop that filled the sizes; i links the two, and
    // EXPECT_EQ evaluates its arguments once.
    for (const char* a : {"up", "action", "jump"}) EXPECT_EQ(map_of(*tree).get_action_list(a).size(), before[i++]) << a;
}

TEST_F(Bindings, UnknownLanguageIsRefused) {
    LogCapture log;
    global->change_language("DE");
    // The refusal leaves the language in force as it was, without falling back to English as an
    // unknown locale does.
    EXPECT_EQ(global->current_language, "FR");
    EXPECT_TRUE(log.contains("Langue non supportée : DE"));
}

TEST_F(Bindings, SavedTableReplacesTheDefaultsAtStartUp) {
    Dictionary table = game::bindings::default_tables();
    // Jump keeps only X: the saved list stands in place of the default one and is not added to it.
    table.get("FR").as_dict().set("jump", Array({int64_t(Key::X)}));
    table.get("FR").as_dict().set("start", Array({int64_t(Key::P)}));
    Dictionary file;
    file.set("key_bindings", table);
    // The file must be written before the restart, since the saved table is read at start-up.
    ASSERT_TRUE(store_value_file(OS::get().user_path("save.dat"), file));
    map_of(*tree).add_action("start");
    reset();
    boot();
    EXPECT_TRUE(key_is(*tree, Key::X, "jump"));
    EXPECT_FALSE(key_is(*tree, Key::Space, "jump")) << "a key taken away stays away after a restart";
    EXPECT_FALSE(key_is(*tree, Key::L, "jump"));
    EXPECT_TRUE(pad_is(*tree, 0, "jump")) << "the pad's jump button stays beside the remapped key";
    EXPECT_TRUE(key_is(*tree, Key::Z, "up")) << "actions the table keeps as they were";
    EXPECT_TRUE(key_is(*tree, Key::P, "start"));
    // The table keeps just the saved key. The pad's button comes from the input map's own bindings
    // and is not written into it.
    EXPECT_EQ(global->key_bindings.get("FR").as_dict().get("jump"), Value(Array({int64_t(Key::X)})));
}

TEST_F(Bindings, DamagedSavedTableKeepsTheDefaults) {
    struct Case {
        const char* what;
        Value table;
    };
    Dictionary bad_entries;
    Dictionary fr;
    // Of these four only the key code X is usable; a vector, a fraction and a negative number are
    // dropped one by one without losing the list.
    fr.set("jump", Array({Vector2(1, 2), int64_t(Key::X), 3.5, int64_t(-1)}));
    // A value that is not a list cannot be filtered, so the action falls back to its default keys,
    // which is why Z still moves up below.
    fr.set("up", "pas une liste");
    bad_entries.set("FR", fr);
    bad_entries.set("ENG", 4);
    const Case cases[] = {{"not a dictionary", Value("bonjour")}, {"bad entries", Value(bad_entries)}};
    for (const auto& c : cases) {
        Dictionary file;
        file.set("key_bindings", c.table);
        ASSERT_TRUE(store_value_file(OS::get().user_path("save.dat"), file));
        reset();
        boot();
        EXPECT_TRUE(key_is(*tree, Key::Z, "up")) << c.what;
        if (c.table.is_dict()) {
            EXPECT_TRUE(key_is(*tree, Key::X, "jump")) << "the good entries are kept";
            EXPECT_FALSE(key_is(*tree, Key::Space, "jump")) << "and replace the defaults";
            EXPECT_EQ(global->key_bindings.get("FR").as_dict().get("jump"), Value(Array({int64_t(Key::X)})));
        } else {
            EXPECT_TRUE(key_is(*tree, Key::Space, "jump")) << c.what;
            // A table that is not a dictionary is dropped whole and leaves exactly the defaults.
            EXPECT_EQ(global->key_bindings, game::bindings::default_tables()) << c.what;
        }
    }
}

TEST_F(Bindings, ResetRestoresExactlyTheDefaults) {
    InputMap& map = map_of(*tree);
    // Spoils both places a binding lives in, the input map here and the saved table next, so that
    // a reset of only one of them would be caught.
    map.action_add_event("up", InputEvent::key(Key::G, true));
    global->key_bindings.get("FR").as_dict().set("up", Array({int64_t(Key::G)}));
    LogCapture log;
    global->reset_to_default_bindings("FR");
    EXPECT_TRUE(log.contains("Touches réinitialisées pour la langue : FR"));
    EXPECT_FALSE(key_is(*tree, Key::G, "up"));
    Dictionary defaults = game::bindings::default_tables().get("FR").as_dict();
    for (const auto& [action, entries] : defaults) {
        // The table's defaults, beside the input map's own pad bindings (pad buttons the table
        // also names are bound once).
        size_t own = 0;
        // Counts the pad bindings the project itself gives this action; they must survive the
        // reset although the table does not list them all.
        for (const auto& [a, e] : game::project_pad_bindings())
            if (a == action.str_ref()) {
                ++own;
                EXPECT_TRUE(map.action_has_event(a, e)) << a << ": the pad binding stays";
            }
        // Counts the table's pad buttons that the project binds as well, as these appear only once
        // in the map.
        size_t shared = 0;
        for (const Value& e : entries.as_array())
            if (e.is_string()) {
                int b = game::bindings::extract_joypad_button_index(e.str_ref());
                for (const auto& [a, pe] : game::project_pad_bindings())
                    if (a == action.str_ref() && pe.kind == InputEvent::Kind::JoyButton && pe.code == b) ++shared;
            }
        // With two keys and one button in the table, and the project binding that same button, the
        // map holds 3 + 1 - 1 = 3 events. Any leftover such as G would make the count too high.
        EXPECT_EQ(map.get_action_list(action.str_ref()).size(), entries.as_array().size() + own - shared)
            << action.str_ref();
        for (const Value& e : entries.as_array()) {
            if (e.is_string())
                EXPECT_TRUE(pad_is(*tree, game::bindings::extract_joypad_button_index(e.str_ref()), action.str_ref()));
            else EXPECT_TRUE(key_is(*tree, int(e.as_int()), action.str_ref())) << action.str_ref();
        }
    }
    EXPECT_EQ(global->key_bindings.get("FR"), Value(defaults));
    // The table and the defaults stay apart.
    global->key_bindings.get("FR").as_dict().set("up", Array());
    // Emptying the working list must leave both default entries for "up"; a shared array would
    // show 0 here and make a later reset useless.
    EXPECT_EQ(global->default_key_bindings.get("FR").as_dict().get("up").as_array().size(), 2u);
}

TEST_F(Bindings, FullscreenToggleOnUnhandledAction) {
    // The test binds F11 itself, so it does not depend on which key the project gives this action.
    map_of(*tree).action_add_event("fullscreen", InputEvent::key(Key::F11, true));
    bool before = OS::get().is_fullscreen();
    tree->push_event(InputEvent::key(Key::F11, true));
    step();
    EXPECT_NE(OS::get().is_fullscreen(), before);
    // The release must not toggle. If it did, release and press would cancel out and the window
    // would stay in the mode reached by the first press.
    tree->push_event(InputEvent::key(Key::F11, false));
    tree->push_event(InputEvent::key(Key::F11, true));
    step();
    EXPECT_EQ(OS::get().is_fullscreen(), before);
}

}  // namespace
}  // namespace mir::test
