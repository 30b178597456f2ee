/*
 * Exercises how the dialog system's variables, timeline name and saves leave memory and come back,
 * first as an exported Value handed to another system, then as saves.json in a storage folder.
 * Most tests start from the values of fill(). A second SceneTree plays the part of a fresh
 * program, since its DialogSystem starts with its own state. Refused input is checked from two
 * sides: how many lines it logs and what must stay unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialog_fixture.h"
#include "engine/core/log.h"
#include "engine/core/serialize.h"
#include "engine/os/os.h"

using namespace mir;

namespace {

class DialogStateTest : public test::DialogTest {
protected:
    // Covers what a round trip can blur: "0" as text beside 1 as an integer, an empty string that
    // must not become an unset variable, and 0.25, which a double holds exactly, so comparing with
    // == is fair.
    void fill(DialogSystem& d) {
        d.set_variable("Mecanique/DialogueEnCours", "0");
        d.set_variable("P1", "B");
        d.set_variable("P2", "");
        d.set_variable("Nom_Joueur", "B");
        d.set_variable("RadioCassette", 1);
        d.set_variable("Mecanique/Horloge", "09:05:07");
        d.set_variable("Ratio", 0.25);
    }
    std::string storage() { return dir_ + "/user/dialog"; }
};

TEST_F(DialogStateTest, ExportThenImportRestoresEveryVariableAndSave) {
    DialogSystem& d = dialogs();
    fill(d);
    d.save();
    // Set between the two saves, so the default slot lacks this variable and "auto" has it; the
    // loads below tell the slots apart by it.
    d.set_variable("Apres_la_sauvegarde", 3);
    d.save("auto");
    d.change_timeline("Gameover");
    Value state = d.export_state();

    // Through the save file's binary form, as the game stores it.
    auto decoded = decode_value(encode_value(state));
    ASSERT_TRUE(decoded.ok) << decoded.error;

    SceneTree other_tree;
    DialogSystem& e = other_tree.service<DialogSystem>();
    // A leftover in the target: an import replaces the variables instead of merging into them, so
    // this name must be gone afterwards.
    e.set_variable("Ancienne", "x");
    ASSERT_TRUE(e.import_state(decoded.value));
    EXPECT_EQ(e.variables().all(), d.variables().all());
    for (auto& [k, v] : d.variables().all()) {
        EXPECT_EQ(e.get_variable(k.as_string()).type(), v.type()) << k.as_string();
        EXPECT_EQ(e.get_variable(k.as_string()), v);
    }
    EXPECT_FALSE(e.has_variable("Ancienne"));
    EXPECT_EQ(e.variables().all().keys(), d.variables().all().keys()) << "order is kept";
    EXPECT_EQ(e.current_timeline(), "Gameover");
    EXPECT_TRUE(e.has_save("auto"));
    ASSERT_TRUE(e.load(""));
    EXPECT_FALSE(e.has_variable("Apres_la_sauvegarde"));
    EXPECT_EQ(e.get_variable("P2"), Value(""));
    ASSERT_TRUE(e.load("auto"));
    EXPECT_EQ(e.get_variable("Apres_la_sauvegarde"), Value(3));

    // The export is a copy: later changes do not reach it.
    d.set_variable("P1", "Z");
    EXPECT_EQ(state.as_dict().get("variables").as_dict().get("P1"), Value("B"));
}

TEST_F(DialogStateTest, MalformedStateIsRefusedWithOneLine) {
    DialogSystem& d = dialogs();
    fill(d);
    Dictionary no_version;
    no_version.set("variables", Dictionary());
    // Starts from a valid export and spoils one key, so the refusal can only come from the version
    // number.
    Dictionary future = d.export_state().as_dict().duplicate(true);
    future.set("version", 99);
    Dictionary no_vars;
    no_vars.set("version", 1);
    Dictionary bad_saves = d.export_state().as_dict().duplicate(true);
    bad_saves.set("saves", Array{1});
    for (const Value& bad : {Value(), Value("texte"), Value(Array{}), Value(no_version), Value(future), Value(no_vars),
                             Value(bad_saves)}) {
        SCOPED_TRACE(bad.to_string());
        LogCapture log;
        EXPECT_FALSE(d.import_state(bad));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(d.get_variable("P1"), Value("B")) << "nothing changed";
    }

    // Bad entries are skipped, the rest comes in.
    Dictionary vars;
    // Of the four entries only this one is usable: the next has an empty path segment, "Liste"
    // holds a list and the last has a number as its key, which makes the three bad entries counted
    // below.
    vars.set("P1", "Q");
    vars.set("a//b", 1);
    vars.set("Liste", Array{1});
    vars.set(Value(7), "clé non textuelle");
    Dictionary mixed;
    mixed.set("version", 1);
    mixed.set("variables", vars);
    LogCapture log;
    EXPECT_TRUE(d.import_state(mixed));
    EXPECT_EQ(log.count("3 bad entries"), 1u);
    // A size of 1 also shows that the values from fill() are gone: a state with some bad entries
    // is still accepted and takes over the whole set.
    EXPECT_EQ(d.variables().size(), 1u);
    EXPECT_EQ(d.get_variable("P1"), Value("Q"));
}

TEST_F(DialogStateTest, ResetSavesAndClearVariablesAreIndependent) {
    DialogSystem& d = dialogs();
    fill(d);
    d.save();
    d.clear_variables();
    EXPECT_EQ(d.variables().size(), 0u);
    EXPECT_FALSE(d.has_variable("P1"));
    EXPECT_TRUE(d.has_save());

    ASSERT_TRUE(d.load());
    EXPECT_EQ(d.get_variable("P1"), Value("B"));
    // The mirror image of clear_variables(): the slots go and the live variables stay. An export
    // still carries "saves" afterwards, as an empty dictionary.
    d.reset_saves();
    EXPECT_FALSE(d.has_save());
    EXPECT_FALSE(d.load());
    EXPECT_EQ(d.get_variable("P1"), Value("B")) << "a failed load changes nothing";
    EXPECT_TRUE(d.export_state().as_dict().get("saves").as_dict().empty());
}

TEST_F(DialogStateTest, TimelineSaveEventTakesASnapshot) {
    // The save event sits between two sets, so the snapshot must hold Save/SaveDispo and lack
    // Apres.
    timeline("Sauve", R"({"events": [{"type": "set", "var": "Save/SaveDispo", "value": "1"},
                                      {"type": "emit", "string": "save"}, {"type": "save", "slot": "point"},
                                      {"type": "set", "var": "Apres", "value": 1}]})");
    start("Sauve");
    tree.tick();
    dialogs().clear_variables();
    ASSERT_TRUE(dialogs().load("point"));
    EXPECT_EQ(dialogs().get_variable("Save/SaveDispo"), Value("1"));
    EXPECT_FALSE(dialogs().has_variable("Apres"));
    EXPECT_EQ(dialogs().current_timeline(), "Sauve");
}

TEST_F(DialogStateTest, SavesOutliveTheProgramInTheStorageFolder) {
    {
        // The inner scope destroys this tree before the second one is built, so the second can
        // only get the state from disk.
        SceneTree first;
        DialogSystem& d = first.service<DialogSystem>();
        d.set_storage_dir(storage());
        fill(d);
        d.save();
    }
    ASSERT_TRUE(std::filesystem::exists(storage() + "/saves.json"));
    SceneTree second;
    DialogSystem& d = second.service<DialogSystem>();
    d.set_storage_dir(storage());
    ASSERT_TRUE(d.load()) << "the title menu loads the stored state";
    EXPECT_EQ(d.get_variable("RadioCassette"), Value(1));
    EXPECT_EQ(d.get_variable("P2"), Value(""));
    EXPECT_EQ(d.get_variable("Ratio"), Value(0.25));
    d.reset_saves();
    EXPECT_FALSE(std::filesystem::exists(storage() + "/saves.json"));

    // The game keeps them in the user data folder.
    SceneTree third;
    DialogSystem& g = third.service<DialogSystem>();
    g.use_user_storage();
    const std::string file = OS::get().get_user_data_dir() + "/dialog/saves.json";
    g.save();
    EXPECT_TRUE(std::filesystem::exists(file));
    g.reset_saves();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DialogStateTest, CorruptStorageIsKeptAsideWithOneLine) {
    std::filesystem::create_directories(storage());
    // Three ways to be unusable: text that is not JSON, a list where "saves" must be an object,
    // and a version that is refused although its saves are well formed.
    for (const char* text : {"{pas du json", R"({"version": 1, "saves": [1, 2]})", R"({"version": 7, "saves": {}})"}) {
        SCOPED_TRACE(text);
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the system opens it.
        std::ofstream(storage() + "/saves.json") << text;
        std::filesystem::remove(storage() + "/saves.json.bad");
        SceneTree t;
        DialogSystem& d = t.service<DialogSystem>();
        LogCapture log;
        // The file is read during this call, so the log capture has to be in place before it.
        d.set_storage_dir(storage());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(d.has_save());
        EXPECT_TRUE(std::filesystem::exists(storage() + "/saves.json.bad"));
        EXPECT_FALSE(std::filesystem::exists(storage() + "/saves.json"));
    }
}

}  // namespace
