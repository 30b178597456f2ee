// The level controllers of factory worlds 2 to 5, the prison and the first test world, each on a
// small level of its own: the entry sequence, switch blocks, language choices and the way out.
#include <gtest/gtest.h>

#include "engine/anim/animation_player.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_map.h"
#include "game/Global/SaveManager.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/Usine-4.h"
#include "game/World/common/worlds.h"
#include "game/common/names.h"
#include "world_fixture.h"

namespace mir::test {
namespace {

// A bouncing barrel that only answers `Stop`.
class StandInBarrel : public Node2D {
    MIR_CLASS(StandInBarrel, Node2D)
public:
    // Nothing here sets the flag back to false, so a test that counts stops needs freshly loaded
    // barrels.
    bool stopped = false;
    void Stop() { stopped = true; }
};
// The name "Test/Tonneau" is the type that kWorld6 gives its barrels. Binding `Stop` under its own
// name is what lets game code reach it by name, without knowing this class.
MIR_REGISTER_SCRIPT(StandInBarrel, "Test/Tonneau") { c.method("Stop", &StandInBarrel::Stop); }

// `cells` is a run of x, y, tile triples, so row 0 holds 5, 7, 23, 21 and 19. `Balle` shares the
// group "balle" with the barrels but is a plain Node2D, so the controller also meets a member that
// is not a barrel. `Caisse` is in no group and serves as the body that must not trigger the stop.
constexpr const char* kWorld6 =
    R"({"root": {"type": "World/Usine-6", "name": "Usine6", "groups": ["usine", "usine6"], "children": [
  {"type": "TileMap", "name": "Map", "properties": {"cells": [0, 0, 5, 1, 0, 7, 2, 0, 23, 3, 0, 21, 4, 0, 19]}},
  {"type": "Node2D", "name": "Rez_de_chaussee", "children": [
    {"type": "AudioStreamPlayer", "name": "Machines", "properties": {"stream": "sounds/click.wav", "autoplay": true}},
    {"type": "AudioStreamPlayer", "name": "Vapeur", "properties": {"stream": "sounds/step.wav", "autoplay": true}}]},
  {"type": "Node2D", "name": "Heros", "groups": ["player"]},
  {"type": "Node2D", "name": "Caisse"},
  {"type": "Test/Tonneau", "name": "Tonneau1", "groups": ["balle"]},
  {"type": "Test/Tonneau", "name": "Tonneau2", "groups": ["balle"]},
  {"type": "Node2D", "name": "Balle", "groups": ["balle"]}
]}})";

// A level of `script` with root `root`: a tile map `map` holding 5, 7, 6 and an unrelated 9 in
// row 0, the six birds of worlds 3 and 4, posters and TV screens under `Map`, and the wipe.
std::string level_text(const std::string& script, const std::string& root, const std::string& map = "Map") {
    // Each entry brings its own leading comma, because the string is pasted straight after
    // `telepuce2` in the children of the map.
    std::string posters;
    for (int n = 1; n <= 9; ++n)
        posters += R"(, {"type": "Sprite", "name": "Votez)" + std::to_string(n) +
                   R"(", "properties": {"texture": "sprites/World/decors/usine/lampadaire_dos.png"}})";
    // Both animations are empty, since the test only reads which one is current. None is started
    // here, so a current animation after loading must come from the controller.
    const char* tv = R"({"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": {"animations": {
        "affiche": {"length": 1, "tracks": []}, "eteinte": {"length": 1, "tracks": []}}}})";
    // The wipe starts closed, so a later state of "open" shows that the controller asked for it.
    // Row 0 reads 5, 7, 6, 9, 2, 3; the last two cells are there for the first test world, whose
    // pairs differ from those of the factory worlds.
    return R"({"root": {"type": ")" + script + R"(", "name": ")" + root + R"(", "groups": ["usine"], "children": [
      {"type": "TileMap", "name": ")" +
           map + R"(", "properties": {"cells": [0, 0, 5, 1, 0, 7, 2, 0, 6, 3, 0, 9, 4, 0, 2, 5, 0, 3]},
       "children": [{"type": "Node2D", "name": "telepuce", "children": [)" +
           tv + R"(]},
                    {"type": "Node2D", "name": "telepuce2", "children": [)" +
           tv + R"(]})" + posters + R"(]},
      {"type": "Node2D", "name": "Objets", "children": [
        {"type": "Node2D", "name": "OIseau_Tuto"}, {"type": "Node2D", "name": "OIseau_Tuto_ENG"},
        {"type": "Node2D", "name": "OIseau_Tuto_K7"}, {"type": "Node2D", "name": "OIseau_Tuto_K7_ENG"}]},
      {"type": "CanvasLayer", "name": "UI", "children": [
        {"instance": "UI/Transition/Transition", "name": "Transition", "properties": {"start_closed": true}}]}
    ]}})";
}

class ControllersTest : public WorldTest {
protected:
    // The text is registered first because `load_level` finds the level by name. The name depends
    // on the root alone, so opening the same root again registers it again under the same name.
    Node* open(const std::string& script, const std::string& root, const std::string& map = "Map") {
        const std::string name = "Test/Niveau_" + root;
        SceneLibrary::get().add_virtual(name, level_text(script, root, map));
        return load_level(name);
    }
    // Reading stops at the first empty cell or after eight columns. A missing map gives an empty
    // vector, so the comparison in the test fails instead of the run crashing on a null pointer.
    std::vector<int> row0(const std::string& map = "Map") {
        auto* m = at<TileMap>(map);
        std::vector<int> out;
        for (int x = 0; m && x < 8 && m->get_cell(x, 0) != TileMap::kInvalidCell; ++x) out.push_back(m->get_cell(x, 0));
        return out;
    }
};

// Everything the entry should change is first set to a value it must not keep: the timeline
// "Save", the flag "1" and an old sign text. Without that, a controller that did nothing could
// pass.
TEST_F(ControllersTest, FactoryWorldsRunTheEntrySequenceUnderTheirOwnName) {
    // Script and root name are listed apart because they do not follow from each other: most
    // scripts have a hyphen, the root never has one, and "World/Usine5" is written without it. The
    // root name is also the world under which the robot is saved.
    for (auto [script, world] : {std::pair{"World/Usine-2", "Usine2"}, std::pair{"World/Usine-3", "Usine3"},
                                 std::pair{"World/Usine-4", "Usine4"}, std::pair{"World/Usine5", "Usine5"},
                                 std::pair{"World/Usine-6", "Usine6"}}) {
        SCOPED_TRACE(script);
        save_one_robot(world);
        dialog().change_timeline("Save");
        dialog().set_variable("Mecanique/DialogueEnCours", "1");
        global->text_box = "vieux panneau";
        open(script, world);
        EXPECT_EQ(dialog().current_timeline(), "Fin");
        EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").as_string(), "0");
        // This has to be read before `step(3)`. Together with the check after it, it pins down
        // that the text survives the entry itself and is cleared only once frames run.
        EXPECT_EQ(global->text_box, "vieux panneau") << "emptied one frame later";
        step(3);
        EXPECT_EQ(global->text_box, "");
        // The level text puts nothing in "ennemis", so the single member can only be the robot
        // written by `save_one_robot`.
        EXPECT_EQ(group("ennemis").size(), 1u);
        EXPECT_EQ(at<game::Transition>("UI/Transition")->state, "open");
        // Phase true shows 6 and 8; a flip repaints at once; other tiles stay.
        EXPECT_EQ(row0(), (std::vector<int>{6, 8, 6, 9, 2, 3}));
        global->switch_blocks();
        // Tiles 5 and 6 form one pair, so the cells at x = 0 and x = 2, which began as 5 and 6,
        // always show the same tile after the first repaint: both 6 in phase true, both 5 here.
        EXPECT_EQ(row0(), (std::vector<int>{5, 7, 5, 9, 2, 3}));
        // Puts the phase back to true, which the next script in the loop expects when it enters.
        global->switch_blocks();
        // The timer `Load` opens the test world.
        scene()->call("_on_Load_timeout");
        step(2);
        EXPECT_EQ(scene_name(), "World");
    }
}

// The expected tiles come from `world_rows()` itself, so a new row or pair is covered without a
// change here. What this checks is that the controller applies its table, not that the table holds
// the right numbers.
TEST_F(ControllersTest, EveryRowWithATileMapSwapsExactlyItsPairsBothWays) {
    for (const game::level::WorldRow& row : game::level::world_rows()) {
        // A row without a tile map has nothing to repaint.
        if (!row.tile_map) continue;
        SCOPED_TRACE(row.controller);
        // Row 0: each pair's phase-false tile, then one tile no pair names.
        std::string cells;
        int x = 0;
        // For pairs whose phase-false tiles are 5 and 7 this builds "0, 0, 5, 1, 0, 7, ", and the
        // next line closes it with "2, 0, 40".
        for (const auto& p : *row.pairs) cells += std::to_string(x++) + ", 0, " + std::to_string(p.phase_false) + ", ";
        // Tile 40 is the control that must never change, so it must stay out of every pair in the
        // table.
        cells += std::to_string(x) + ", 0, 40";
        const std::string name = std::string("Test/Rangee_") + row.controller;
        SceneLibrary::get().add_virtual(name, std::string(R"({"root": {"type": ")") + row.controller +
                                                  R"(", "name": "Niveau", "children": [{"type": "TileMap", "name": ")" +
                                                  row.tile_map + R"(", "properties": {"cells": [)" + cells + "]}}]}}");
        load_level(name);
        step(2);
        // `row0` reads at most eight columns, so a row can have up to seven pairs plus the control
        // tile before the comparison is cut short.
        std::vector<int> want_true, want_false;
        for (const auto& p : *row.pairs) {
            want_true.push_back(p.phase_true);
            want_false.push_back(p.phase_false);
        }
        want_true.push_back(40);
        want_false.push_back(40);
        EXPECT_EQ(row0(row.tile_map), want_true);
        global->switch_blocks();
        EXPECT_EQ(row0(row.tile_map), want_false);
        // The third reading shows that a flip loses nothing on the way back, and it leaves the
        // phase true for the next row.
        global->switch_blocks();
        EXPECT_EQ(row0(row.tile_map), want_true);
    }
}

TEST_F(ControllersTest, WorldsThreeAndFourShowTheirBirdsInThePlayersLanguage) {
    struct Row {
        const char* script;
        const char* root;
        const char* locale;
        // Birds in neither list are not checked. The rows of world 4 leave out the two K7 birds,
        // although the shared level text contains them.
        std::vector<std::string> shown, hidden;
    };
    const Row rows[] = {
        {"World/Usine-3",
         "Usine3",
         "fr_FR",
         {"OIseau_Tuto", "OIseau_Tuto_K7"},
         {"OIseau_Tuto_ENG", "OIseau_Tuto_K7_ENG"}},
        {"World/Usine-3",
         "Usine3",
         "en_GB",
         {"OIseau_Tuto_ENG", "OIseau_Tuto_K7_ENG"},
         {"OIseau_Tuto", "OIseau_Tuto_K7"}},
        {"World/Usine-4", "Usine4", "fr_FR", {"OIseau_Tuto"}, {"OIseau_Tuto_ENG"}},
        {"World/Usine-4", "Usine4", "en_US", {"OIseau_Tuto_ENG"}, {"OIseau_Tuto"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.script << " " << r.locale);
        // The language is chosen before the level opens, so the controller already finds it at
        // entry.
        OS::get().set_locale(r.locale);
        open(r.script, r.root);
        step(2);
        for (const auto& b : r.shown) EXPECT_TRUE(at<CanvasItem>("Objets/" + b)->is_visible()) << b;
        for (const auto& b : r.hidden) EXPECT_FALSE(at<CanvasItem>("Objets/" + b)->is_visible()) << b;
    }
    // The locale lives in the OS singleton and outlasts this test, so it is set back by hand. The
    // loop uses EXPECT only, so a wrong bird does not skip this line.
    OS::get().set_locale("fr_FR");
}

TEST_F(ControllersTest, WorldFourTranslatesItsPostersAndLightsItsScreensBeforeTheWipe) {
    // The same picture that `level_text` gives each poster, so in French the test asks that the
    // posters are left alone.
    const std::string french = "sprites/World/decors/usine/lampadaire_dos.png";
    for (const char* locale : {"fr_FR", "en_GB"}) {
        SCOPED_TRACE(locale);
        OS::get().set_locale(locale);
        open("World/Usine-4", "Usine4");
        step(2);
        const bool english = std::string(locale) != "fr_FR";
        for (int n = 1; n <= 9; ++n) {
            // The posters change in blocks of three, and the picture numbers do not rise with n:
            // Votez3 gets English1, Votez4 gets English3 and Votez7 gets English2.
            const std::string want = !english ? french
                                     : n <= 3 ? game::names::kVotePosterEnglish1
                                     : n <= 6 ? game::names::kVotePosterEnglish3
                                              : game::names::kVotePosterEnglish2;
            EXPECT_EQ(at<Sprite>("Map/Votez" + std::to_string(n))->texture_path(), want) << n;
        }
        // The screens are expected to show "affiche" in both languages, so this check does not
        // depend on `english`.
        for (const char* tv : {"Map/telepuce", "Map/telepuce2"})
            EXPECT_EQ(at<AnimationPlayer>(std::string(tv) + "/AnimationPlayer")->get_current_animation(), "affiche")
                << tv;
    }
    OS::get().set_locale("fr_FR");
}

TEST_F(ControllersTest, WorldSixPaintsItsExtraPairsLoopsItsAmbienceAndStopsTheBarrels) {
    SceneLibrary::get().add_virtual("Test/Usine6", kWorld6);
    load_level("Test/Usine6");
    step(2);
    // Beyond 5 to 6 and 7 to 8, this world turns 23 into 22 and 21 into 20. Tile 19 belongs to no
    // pair and stays through both phases.
    EXPECT_EQ(row0(), (std::vector<int>{6, 8, 22, 20, 19}));
    global->switch_blocks();
    EXPECT_EQ(row0(), (std::vector<int>{5, 7, 23, 21, 19}));
    for (const char* name : {"Rez_de_chaussee/Machines", "Rez_de_chaussee/Vapeur"}) {
        SCOPED_TRACE(name);
        auto* p = at<AudioStreamPlayer>(name);
        bool ended = false;
        p->connect("finished", Callable([&](const Args&) { ended = true; }));
        // Jumping to 0.02 s before the end, little more than one frame at 60 frames a second,
        // makes "finished" come almost at once instead of after the whole sound.
        p->seek(p->get_stream()->get_length() - 0.02);
        ASSERT_GE(step_until([&] { return ended; }, 4), 0);
        // Still playing after it has signalled its end is what counts as looping here.
        EXPECT_TRUE(p->is_playing());
    }
    // The two flags add up as numbers, so 0 means none stopped, 1 would mean the call reached only
    // one barrel, and 2 means both.
    auto barrels_stopped = [&] {
        return at<StandInBarrel>("Tonneau1")->stopped + at<StandInBarrel>("Tonneau2")->stopped;
    };
    // The crate goes first, while both flags are still false. After the hero's turn a wrong
    // reaction to the crate could no longer be seen.
    scene()->call("_on_stop_barl_body_entered", {Value(at("Caisse"))});
    EXPECT_EQ(barrels_stopped(), 0) << "only the hero stops them";
    scene()->call("_on_stop_barl_body_entered", {Value(at("Heros"))});
    EXPECT_EQ(barrels_stopped(), 2);
    // The capture has to exist before the call whose message it should hold.
    LogCapture log;
    scene()->call("stop_pompage");
    EXPECT_TRUE(log.contains("STOP POMPAGE"));
}

// The setup matches that of the factory worlds, so the differences stand out: the wipe opens and
// the dialog is reset, but sign text, saved robot and tiles stay untouched.
TEST_F(ControllersTest, ThePrisonOpensAndRestsTheDialogButRestoresNothing) {
    save_one_robot("Usine_Prison");
    dialog().change_timeline("Save");
    dialog().set_variable("Mecanique/DialogueEnCours", "1");
    global->text_box = "vieux panneau";
    open("World/Usine_Prison", "Usine_Prison");
    EXPECT_EQ(dialog().current_timeline(), "Fin");
    EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").as_string(), "0");
    EXPECT_EQ(at<game::Transition>("UI/Transition")->state, "open");
    // As many frames as the factory test waits, so a text cleared one frame late would be noticed
    // here too.
    step(3);
    EXPECT_EQ(global->text_box, "vieux panneau");
    EXPECT_TRUE(group("ennemis").empty());
    EXPECT_EQ(row0(), (std::vector<int>{5, 7, 6, 9, 2, 3}));
}

TEST_F(ControllersTest, TheFirstTestWorldRepaintsItsWorldMapAndLeavesOnPause) {
    global->text_box = "vieux panneau";
    open("World/World-origine", "World-origine", "WorldMap");
    // No `step` comes between, unlike in the factory worlds: here the sign text must already be
    // empty when `open` returns.
    EXPECT_EQ(global->text_box, "");
    // Phase true turns 4 into 2 and 3 into 5 (5, 7 and 6 are not its tiles).
    EXPECT_EQ(row0("WorldMap"), (std::vector<int>{5, 7, 6, 9, 2, 5}));
    global->switch_blocks();
    // The cell at x = 0 started as 5, which is the phase-true partner of 3, so the flip turns it
    // into 3 just like the cell at x = 5. The 2 at x = 4 becomes 4.
    EXPECT_EQ(row0("WorldMap"), (std::vector<int>{3, 7, 6, 9, 4, 3}));
    EXPECT_EQ(at<game::Transition>("UI/Transition")->state, "open");
    hold("pause", 1);
    step();
    EXPECT_EQ(scene_name(), "Menu");
}

}  // namespace
}  // namespace mir::test
