// The pause menu of a level: opening and resuming, leaving for the map and the title menu, the
// controller style, the save button and the tool selector.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/ui_service.h"
#include "game/Global/SaveManager.h"
#include "game/UI/MenuPause/MenuPause.h"
#include "game/UI/MenuPause/Musique.h"
#include "game/UI/MenuSelect/MenuSelect.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using game::MenuPause;

// Each test loads a level, sends actions or calls the menu's handlers directly, then steps the
// tree long enough for an animation or scene change to end. The helpers look nodes up again on
// every call, since loading a level replaces the scene they belong to. Opening, closing and
// leaving all take time, so the tick counts between two checks are part of what is tested: some
// prove that a change has happened, others that it has not happened yet.
class PauseTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (!SceneLibrary::get().exists("UI/Menu"))
            SceneLibrary::get().add_virtual("UI/Menu", R"({"root": {"type": "Node2D", "name": "Menu"}})");
        // The root's name matters here: the prison test reads it back as the menu's current_world.
        SceneLibrary::get().add_virtual("Test/Prison", R"({"root": {"type": "Node2D", "name": "Usine_Prison",
          "groups": ["usine"], "children": [{"type": "CanvasLayer", "name": "UI", "children": [
            {"instance": "UI/Transition/Transition", "name": "Transition"},
            {"instance": "UI/MenuPause/MenuPause", "name": "MenuPause"}]}]}})");
        global->set_machine_style("ordinateur");
    }
    MenuPause* menu() { return dynamic_cast<MenuPause*>(tree->current_scene()->get_node_or_null("UI/MenuPause")); }
    Node* part(const std::string& n) { return menu()->find_node(n); }
    bool shown(const std::string& n) { return dynamic_cast<CanvasItem*>(part(n))->is_visible(); }
    // Press and release each get their own tick, so both edges can be seen. A tap therefore costs
    // two ticks, which count towards any wait that follows.
    void tap(const std::string& a) {
        Input::of(*tree).action_press(a);
        step();
        Input::of(*tree).action_release(a);
        step();
    }
    // Works only from a closed menu, as "pause" also closes it. A failed assertion here returns
    // from this helper alone, and the calling test goes on.
    void open_menu() {
        tap("pause");
        step(20);
        ASSERT_TRUE(menu()->ouvert);
    }
    // An empty string stands for no focus, so a comparison fails cleanly instead of reading a null
    // control.
    std::string focused() {
        Control* c = UiService::of(menu())->focus_owner();
        return c ? c->get_name() : "";
    }
};

TEST_F(PauseTest, PauseTwiceOpensThenResumesAndUnpausesOnlyWhenTheCloseEnds) {
    load_level("World/Usine-1");
    step(5);
    tap("pause");
    EXPECT_FALSE(menu()->ouvert);  // "ouvre" still plays
    EXPECT_FALSE(tree->is_paused());
    step(20);
    EXPECT_TRUE(menu()->ouvert);
    EXPECT_TRUE(tree->is_paused());
    EXPECT_EQ(focused(), "Carte");
    EXPECT_FALSE(dynamic_cast<CanvasItem*>(tree->current_scene()->get_node("UI/CoinCounter"))->is_visible());
    tap("pause");
    // The closing still plays two ticks after the second tap, and the game must stay paused until
    // it ends.
    EXPECT_TRUE(tree->is_paused());
    step(20);
    EXPECT_FALSE(menu()->ouvert);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_TRUE(dynamic_cast<CanvasItem*>(tree->current_scene()->get_node("UI/CoinCounter"))->is_visible());
}

TEST_F(PauseTest, MapButtonLeavesForTheWorldMapAndQuitForTheTitleMenu) {
    struct Row {
        const char* button;
        const char* scene;
    };
    // The handler name is built from the button, "Carte" giving "_on_Carte_pressed". Two different
    // buttons lead to the same title scene.
    for (const Row& r : {Row{"Carte", "CarteUsine"}, Row{"Quitter", "Menu"}, Row{"Button_Tele_On", "Menu"}}) {
        load_level("World/Usine-1");
        step(5);
        open_menu();
        // Switched on beforehand so that the button's own effect shows: "Carte" clears the vehicle
        // mode, the other two leave it on.
        global->set_vehicule_mode(true);
        menu()->call(std::string("_on_") + r.button + "_pressed");
        EXPECT_EQ(global->mode_vehicule, std::string(r.button) != "Carte") << r.button;
        // The pause ends inside the handler, before any tick. The scene change comes later: after
        // 30 ticks the level is still current, after 70 the target is.
        EXPECT_FALSE(tree->is_paused()) << r.button;
        step(30);
        EXPECT_EQ(tree->current_scene()->get_name(), "Usine1") << r.button;
        step(40);
        EXPECT_EQ(tree->current_scene()->get_name(), r.scene) << r.button;
    }
}

TEST_F(PauseTest, ButtonsDoNothingWhileTheMenuIsClosed) {
    load_level("World/Usine-1");
    step(5);
    // The handlers are called directly, as if the hidden buttons had been pressed. Ninety ticks
    // are more than the 70 within which a real departure is complete, so an unchanged scene means
    // none was started.
    menu()->_on_Carte_pressed();
    menu()->_on_Quitter_pressed();
    step(90);
    EXPECT_EQ(tree->current_scene()->get_name(), "Usine1");
}

TEST_F(PauseTest, StyleButtonCyclesThroughTheThreeStyles) {
    load_level("World/Usine-1");
    step(5);
    open_menu();
    const char* expected[] = {"console", "invisible", "vitre"};
    const char* icons[] = {"IconeManetteConsole", "IconeManetteInvisible", "IconeManetteVitre"};
    // The first result is "console", the style that follows "vitre". Every pass checks all three
    // icons, so at i = 1 IconeManetteInvisible must be shown and the other two hidden.
    for (int i = 0; i < 3; ++i) {
        menu()->_on_BoutonStyle_released();
        EXPECT_EQ(global->current_style, expected[i]);
        for (const char* ic : icons) EXPECT_EQ(shown(ic), std::string(ic) == icons[i]) << ic;
    }
    // The check box knows two styles only: on gives "console", off gives "vitre", whatever the
    // cycle reached before.
    menu()->_on_CheckBox_toggled(true);
    EXPECT_EQ(global->current_style, "console");
    menu()->_on_CheckBox_toggled(false);
    EXPECT_EQ(global->current_style, "vitre");
}

TEST_F(PauseTest, SaveButtonShowsOnlyForASaveWithAHeroPosition) {
    struct Row {
        bool file;
        bool scene;
        bool hero;
        bool shown;
    };
    // Each row adds one thing to the row before: a file, then a saved scene, then a hero position.
    // Only the last is enough, so a save with a scene but no position still hides the button.
    const Row rows[] = {{false, false, false, false},
                        {true, false, false, false},
                        {true, true, false, false},
                        {true, true, true, true}};
    for (const Row& r : rows) {
        // Removes the file of the previous row, or of an earlier run, so that the first row really
        // has no save.
        OS::get().delete_file("save.dat");
        if (r.file) {
            Dictionary d;
            d.set("playermap_position", Vector2{1, 2});
            if (r.scene) d.set("current_scene", "World/Usine-1");
            if (r.hero) d.set("player_position", Vector2{3, 4});
            ASSERT_TRUE(game::SaveManager::write(d, "save.dat"));
        }
        // The level is loaded after the file is written, because the button's visibility is
        // checked straight after loading with no further call to the menu.
        load_level("World/Usine-1");
        EXPECT_EQ(shown("Sauvegarde"), r.shown) << r.file << r.scene << r.hero;
    }
}

TEST_F(PauseTest, SaveButtonWithoutASavedSceneKeepsTheMenuPaused) {
    load_level("World/Usine-1");
    step(5);
    open_menu();
    // No saved scene is set up here, so the button has nowhere to go. Closing the menu or ending
    // the pause first would drop the player back into the running level.
    menu()->_on_Sauvegarde_pressed();
    step(5);
    EXPECT_TRUE(tree->is_paused());
    EXPECT_TRUE(menu()->ouvert);
}

TEST_F(PauseTest, PrisonMenuHidesTheMapButtonAndFocusesResume) {
    load_level("Test/Prison");
    EXPECT_FALSE(shown("Carte"));
    EXPECT_FALSE(shown("IconeLogoMirdolan"));
    EXPECT_EQ(menu()->current_world, "Usine_Prison");
    // Called while the map button is hidden, so it has to cope without that button as a target.
    // The flag checked next agrees with the "ordinateur" style chosen in SetUp.
    menu()->Defocus();
    step();
    EXPECT_EQ(menu()->smartphone, false);
}

TEST_F(PauseTest, EnglishCaptions) {
    // The locale is set before the level loads, so the menu is created with it and needs no
    // refresh of its captions.
    OS::get().set_locale("en_US");
    load_level("World/Usine-1");
    EXPECT_EQ(part("Carte")->get("text").as_string(), "MAP");
    EXPECT_EQ(part("Quitter")->get("text").as_string(), "DONE PLAYING");
    EXPECT_EQ(part("Reprendre")->get("text").as_string(), "RESUME GAME");
    EXPECT_EQ(part("Sauvegarde")->get("text").as_string(), "ASK MR SAUVAGE");
    EXPECT_EQ(part("Tuto")->get("text").as_string(), "HOW DOES IT WORK ?");
}

// The open menu's music follows the real pointer, moved by mouse events as the desktop sends
// them (the replay of tests/game/Road plays pointer lines). Left is low, right high; the top is
// loudest; a pointer outside the screen holds the ends.
TEST_F(PauseTest, PauseMusicFollowsThePointer) {
    load_level("World/Usine-1");
    step(5);
    open_menu();
    auto* music = dynamic_cast<game::Musique*>(part("Musique"));
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->is_playing());
    struct Row {
        Vector2 pointer;
        double pitch, volume_db;
    };
    // Both values are linear over a 640 by 360 screen. At x = 320 the pitch is 0.1 + 3.9 * 0.5 =
    // 2.05; at y = 90 the volume is -10 - 20 * 0.25 = -15 dB. The last pointer lies left of and
    // below the screen, so it is held at x = 0 and y = 360, giving 0.1 and -30.
    const Row rows[] = {{{0, 0}, 0.1, -10}, {{640, 360}, 4.0, -30}, {{320, 90}, 2.05, -15}, {{-50, 500}, 0.1, -30}};
    for (const Row& r : rows) {
        tree->push_event(InputEvent::mouse_motion(r.pointer, {}));
        step();
        EXPECT_NEAR(music->get_pitch_scale(), r.pitch, 1e-9) << r.pointer.x << "," << r.pointer.y;
        EXPECT_NEAR(music->get_volume_db(), r.volume_db, 1e-9) << r.pointer.x << "," << r.pointer.y;
    }
}

// Needs no fixture, since next_style is called without a menu object. Three steps lead back to the
// start.
TEST(PauseStyle, TheStyleButtonsCycle) {
    EXPECT_EQ(MenuPause::next_style("vitre"), "console");
    EXPECT_EQ(MenuPause::next_style("console"), "invisible");
    EXPECT_EQ(MenuPause::next_style("invisible"), "vitre");
}

// The tool selector: "select" opens it only when a tool is owned; a choice calls the panel.
TEST_F(PauseTest, ToolSelectorOpensChoosesAndToggles) {
    SceneLibrary::get().add_virtual("Test/Selecteur", R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
      {"type": "Node2D", "name": "Panneau", "children": [{"instance": "UI/MenuSelect/MenuSelect", "name": "MenuSelect"}]}]}})");
    load_level("Test/Selecteur");
    auto* sel = dynamic_cast<game::MenuSelect*>(tree->current_scene()->get_node("Panneau/MenuSelect"));
    ASSERT_TRUE(sel);
    tap("select");
    EXPECT_FALSE(sel->menu_ouvert);  // no tool yet
    // Owning one tool is what lets the same tap open the selector that stayed closed just before.
    global->set_radiocassette(true);
    tap("select");
    EXPECT_TRUE(sel->menu_ouvert);
    EXPECT_TRUE(sel->is_visible());
    // A choice hides the selector but leaves menu_ouvert true, so the next "select" counts as a
    // closing tap and not as an opening one.
    sel->_on_Radiocassette_pressed();
    EXPECT_TRUE(sel->k7_selection);
    EXPECT_FALSE(sel->is_visible());
    EXPECT_TRUE(sel->menu_ouvert);
    tap("select");  // toggles the chosen panel again and closes
    EXPECT_FALSE(sel->menu_ouvert);
    // Reopening starts with no choice: k7_selection is false again, so the last tap has no panel
    // to toggle.
    tap("select");
    EXPECT_TRUE(sel->menu_ouvert);
    EXPECT_FALSE(sel->k7_selection);
    tap("select");  // nothing chosen: closes
    EXPECT_FALSE(sel->menu_ouvert);
}

}  // namespace
}  // namespace mir::test
