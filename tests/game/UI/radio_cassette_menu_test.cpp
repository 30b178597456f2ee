// The radio-cassette panel: radio mode on and off for the hero, the deck and the item pad, the
// hero search and its retry, the take saved on closing, the cassette indicator and the phones'
// open and zoom buttons.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "game/Objects/RadioCassette/RadioCassette.h"
#include "game/UI/RadioCassetteMenu/RadioCassetteMenu.h"
#include "game/support/game_fixture.h"
#include "game/support/tool_stand_ins.h"
#include "support/golden.h"

namespace mir::test {

// Whoever stands in "player": counts the radio-mode switches it is given.
class StandInRadioBody : public Node2D {
    MIR_CLASS(StandInRadioBody, Node2D)
public:
    // Counted apart, so a test can see an off without an on, as happens after the retry.
    int on = 0, off = 0;
    void Mode_Radio_Cassettte_ON() { ++on; }
    void Mode_Radio_Cassettte_OFF() { ++off; }
};

MIR_REGISTER_SCRIPT(StandInRadioBody, "Test/CorpsRadio") {
    c.method("Mode_Radio_Cassettte_ON", &StandInRadioBody::Mode_Radio_Cassettte_ON);
    c.method("Mode_Radio_Cassettte_OFF", &StandInRadioBody::Mode_Radio_Cassettte_OFF);
}

namespace {

using game::RadioCassette;
using game::RadioCassetteMenu;

// Tests call level() before the lookups, which search the current scene each time they are called.
// Because no node pointer is kept here, panel(), deck() and pad() follow a second level() call to
// the newly loaded scene.
class PanelTest : public GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        // Some tests switch to Android; the shared name goes back to the desktop for those that
        // follow.
        OS::get().set_name("X11");
    }
    // A HUD with the panel and the stand-in pad; `bodies` are JSON nodes added beside them.
    RadioCassetteMenu* level(const std::string& bodies = "") {
        // The counter lives for the whole run, so each load gets its own scene name:
        // Test/Panneau1, then Test/Panneau2, and so on.
        static int n = 0;
        const std::string name = "Test/Panneau" + std::to_string(++n);
        // The bodies are pasted into the children array after a comma, so they must be one or more
        // complete JSON objects with no comma in front. An empty string adds no comma either,
        // which keeps the array valid.
        SceneLibrary::get().add_virtual(name, R"({"root": {"type": "Node2D", "name": "Niveau", "children": [
          {"type": "Test/Manette", "name": "Manette"},
          {"instance": "UI/RadioCassetteMenu/RadioCassetteMenu", "name": "RadioCassetteMenu"})" +
                                                  (bodies.empty() ? "" : ", " + bodies) + "]}}");
        load_level(name);
        return panel();
    }
    RadioCassetteMenu* panel() { return at<RadioCassetteMenu>("RadioCassetteMenu"); }
    RadioCassette* deck() { return at<RadioCassette>("RadioCassetteMenu/Couche/RadioCassette"); }
    StandInPad* pad() { return at<StandInPad>("Manette"); }
    template <class T = Node>
    T* at(const std::string& path) {
        // Null both when the path leads nowhere and when the node there is of another type.
        return dynamic_cast<T*>(tree->current_scene()->get_node_or_null(path));
    }
    // The path starts below the panel, whereas the one for at() starts at the scene root.
    bool shown(const std::string& path) { return at<CanvasItem>("RadioCassetteMenu/" + path)->is_visible(); }
    static constexpr const char* kHero = R"({"type": "Test/CorpsRadio", "name": "Heros", "groups": ["player"]})";
    // Being in "player" too, the bicycle turns up in a plain search of that group; only
    // "velo_player" tells it from the hero.
    static constexpr const char* kBike =
        R"({"type": "Test/CorpsRadio", "name": "Velo", "groups": ["player", "velo_player"]})";
};

// Menu_Selection is a toggle: the first call opens and the second closes. Each call has to reach
// the hero, the deck and the pad exactly once.
TEST_F(PanelTest, OpeningAndClosingSwitchHeroDeckAndPad) {
    level(kHero);
    auto* hero = at<StandInRadioBody>("Heros");
    panel()->Menu_Selection();
    EXPECT_TRUE(panel()->radiocassette);
    EXPECT_EQ(hero->on, 1);
    EXPECT_TRUE(deck()->Radio_Cassette_Actif);
    EXPECT_EQ(pad()->calls["Radio_Cassette_ON"], 1);
    panel()->Menu_Selection();
    EXPECT_FALSE(panel()->radiocassette);
    EXPECT_EQ(hero->off, 1);
    EXPECT_FALSE(deck()->Radio_Cassette_Actif);
    EXPECT_EQ(pad()->calls["Radio_Cassette_OFF"], 1);
}

// One node plays both parts: in both groups it is the ridden bicycle, and once out of
// "velo_player" it passes for the hero.
TEST_F(PanelTest, ARiddenBicycleIsNotTheHeroAndTheRetryOnlyKeepsTheHeroFound) {
    LogCapture log;
    level(kBike);
    auto* bike = at<StandInRadioBody>("Velo");
    panel()->Menu_Selection();
    EXPECT_TRUE(log.contains("radiok7,No player node found in the scene."));
    EXPECT_FALSE(at<Timer>("RadioCassetteMenu/TimerCheckPlayer")->is_stopped());
    EXPECT_EQ(bike->on, 0);
    EXPECT_TRUE(deck()->Radio_Cassette_Actif) << "deck and pad are switched all the same";
    EXPECT_EQ(pad()->calls["Radio_Cassette_ON"], 1);

    // Off the bicycle: the hero is back in "player" alone; the retry finds him but does not switch him.
    bike->remove_from_group("velo_player");
    // At 60 ticks a second this is about 1.17 s, enough for the retry timer to run out and search
    // again.
    step(70);
    EXPECT_EQ(panel()->player_reference.get(), bike);
    EXPECT_EQ(bike->on, 0);
    panel()->Menu_Selection();
    EXPECT_EQ(bike->off, 1) << "closing switches the hero kept from the retry";
}

TEST_F(PanelTest, MissingDeckAndPadPrintTheirLinesAndTheHeroIsStillSwitched) {
    // Capturing starts before the level loads, so lines printed at any later point are caught.
    LogCapture log;
    level(kHero);
    at<Node>("Manette")->queue_free();
    deck()->queue_free();
    // queue_free only marks the nodes; the tick lets them go, so the panel really finds neither of
    // them when it opens.
    step(1);
    panel()->Menu_Selection();
    EXPECT_EQ(at<StandInRadioBody>("Heros")->on, 1);
    EXPECT_TRUE(log.contains("radiok7,No Radio_K7_node node found in the scene."));
    EXPECT_TRUE(log.contains("pas trouvé le radiocassette gro"));
    EXPECT_TRUE(log.contains("pas trouvé le Manette_activation gro"));
}

TEST_F(PanelTest, ClosingDuringATakeWritesItFirst) {
    level(kHero);
    panel()->Menu_Selection();
    deck()->record();
    step(3);
    // An ASSERT, because the checks below would prove nothing without a take under way.
    ASSERT_TRUE(deck()->recording);
    panel()->Menu_Selection();
    EXPECT_FALSE(deck()->recording);
    // No tick passes after the closing call, so the file must be written before Menu_Selection
    // returns.
    EXPECT_TRUE(user_file_exists("cassette0.wav"));
    EXPECT_FALSE(deck()->Radio_Cassette_Actif);
}

TEST_F(PanelTest, IndicatorShowsOnlyTheSelectedCassetteOnComputers) {
    level();
    EXPECT_FALSE(shown("Cassette_Ordi"));
    global->selected_item = "Cassette";
    // Cassettes count from 0, so 2 must press the button Cassette2, the third of the four.
    global->selected_K7 = 2;
    int toggles = 0;
    // The handlers are connected before the refresh, so any "toggled" signal it sends would be
    // counted.
    for (int i = 0; i < 4; ++i)
        at<Button>("RadioCassetteMenu/Cassette_Ordi/RadioCassetteIcone2/Cassette" + std::to_string(i))
            ->connect("toggled", Callable([&](const Args&) { ++toggles; }));
    panel()->update_cassette_visibility();
    EXPECT_TRUE(shown("Cassette_Ordi"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(at<Button>("RadioCassetteMenu/Cassette_Ordi/RadioCassetteIcone2/Cassette" + std::to_string(i))
                      ->is_pressed(),
                  i == 2)
            << i;
    EXPECT_EQ(toggles, 0) << "set without firing handlers";
    global->selected_item = "main";
    panel()->update_cassette_visibility();
    EXPECT_FALSE(shown("Cassette_Ordi"));

    // The selection is the same as in the first half but the OS is a phone, so only the platform
    // can keep the indicator hidden.
    OS::get().set_name("Android");
    global->selected_item = "Cassette";
    level();
    panel()->update_cassette_visibility();
    EXPECT_FALSE(shown("Cassette_Ordi"));
}

TEST_F(PanelTest, PhoneButtonHidesWhileMovingAndComesBackAfterItsTimer) {
    OS::get().set_name("Android");
    // The OS name and the ownership flag are both in place before the panel starts.
    global->has_radiocassette = true;
    level();
    EXPECT_TRUE(shown("BoutonOuvre"));
    press("left");
    step(2);
    EXPECT_FALSE(shown("BoutonOuvre"));
    // These 200 ticks are as many as the return is allowed at the end of the test, so a wait that
    // ran on while the key is held would show here.
    step(200);
    EXPECT_FALSE(shown("BoutonOuvre")) << "still held";
    release("left");
    step(2);
    EXPECT_FALSE(shown("BoutonOuvre"));
    // The lower bound proves there is a delay after the release: a button back after 10 ticks
    // would fail, one back after 60 to 200 passes.
    EXPECT_GE(step_until([&] { return shown("BoutonOuvre"); }, 200), 60);
}

TEST_F(PanelTest, ComputersHideThePhoneButton) {
    global->has_radiocassette = true;
    level();
    EXPECT_FALSE(shown("BoutonOuvre"));
    // On a phone the hidden button is back within 200 ticks; the same wait shows that no timer
    // brings it up on a computer.
    step(200);
    EXPECT_FALSE(shown("BoutonOuvre"));
}

// The presses go through three states: the first leaves the zoom, the second opens the panel, the
// third closes it. Unlike Menu_Selection, this button changes the panel's own flag without telling
// the hero, the deck or the pad that radio mode began.
TEST_F(PanelTest, PhoneButtonUnzoomsFirstAndNeverSwitchesRadioMode) {
    level(kHero);
    auto* p = panel();
    p->_on_BoutonZoom_pressed();
    EXPECT_TRUE(p->mode_zoom);
    p->_on_BoutonOuvre_pressed();
    EXPECT_FALSE(p->mode_zoom);
    EXPECT_FALSE(p->radiocassette) << "the first press only unzooms";
    p->_on_BoutonOuvre_pressed();
    EXPECT_TRUE(p->radiocassette);
    deck()->record();
    step(2);
    p->_on_BoutonOuvre_pressed();
    EXPECT_FALSE(p->radiocassette);
    EXPECT_FALSE(deck()->recording) << "closing stops the tape";
    // The panel was opened and closed by now, so a count of 0 means that the opening press did not
    // switch the hero.
    EXPECT_EQ(at<StandInRadioBody>("Heros")->on, 0);
    EXPECT_EQ(pad()->calls["Radio_Cassette_ON"], 0);
    EXPECT_FALSE(deck()->Radio_Cassette_Actif);
}

// The open panel on a computer with the second cassette selected.
TEST_F(PanelTest, OpenPanelGolden) {
    level(kHero);
    global->selected_item = "Cassette";
    global->selected_K7 = 1;
    panel()->update_cassette_visibility();
    panel()->Menu_Selection();
    step(30);  // "ouvre" has run
    Renderer& r = tree->service<Renderer>();
    r.draw_frame();
    EXPECT_TRUE(matches_golden_file(
        r.capture(), std::string(MIRDOLAN_CONTENT_DIR) + "/../tests/game/UI/golden/radio_cassette_panel.png", "panel"));
}

}  // namespace
}  // namespace mir::test
