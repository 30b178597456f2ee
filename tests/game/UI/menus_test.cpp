// The boot road and the menus: key presses as a player makes them, each menu's dispatch table,
// the load button, the cheat button, the tutorial, the styles and the key reset.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_service.h"
#include "game/UI/Manette/Menu_Configuration_touche.h"
#include "game/UI/Menu.h"
#include "game/UI/Menu_Configuration.h"
#include "game/UI/Menu_Option.h"
#include "game/UI/Menu_Play.h"
#include "game/UI/Transition/Transition.h"
#include "game/World/intro/Animation_intro.h"
#include "game/World/intro/Animation_intro_save.h"
#include "screens_fixture.h"

using namespace mir;
using namespace mir::game;

namespace {

using test::ScreensTest;

// An empty name means that there is no UI service or that nothing has the focus, so a failed
// comparison prints a name instead of crashing on null.
std::string focused_name(SceneTree& tree) {
    UiService* ui = tree.find_service<UiService>();
    Control* c = ui ? ui->focus_owner() : nullptr;
    return c ? c->get_name() : std::string();
}

// A null screen gives null, but callers read `state` straight from the result, so use it on
// screens that have a Transition child.
Transition* wipe(Node* screen) { return screen ? screen->get_node_as<Transition>("Transition") : nullptr; }

// ---- the road a new player takes --------------------------------------------------------------

TEST_F(ScreensTest, BootRoadFromTheLogoToTheWorldMapWithTheKeyboard) {
    write_user_file("save.dat", "stale");  // a new game must not keep it
    // Unlocked beforehand so that the check at the end of the road shows the new game locking it
    // again.
    global->unlock_world("usine2");
    open("UI/Intro_logo");
    EXPECT_EQ(global->get_machine_type(), "ordinateur");
    EXPECT_FALSE(tree->is_paused());

    // Logo: a press of "jump" changes to the title at once.
    key(Key::Space, true);
    step(2);
    ASSERT_EQ(scene(), "UI/Menu");
    EXPECT_EQ(focused_name(*tree), "Play");
    // Focus alone sets the destination: Play holds the focus when the title opens, so `menu2` is
    // chosen before any key is used there.
    EXPECT_EQ(screen<Menu>()->destination, Menu::lieu::menu2);

    // Title: letting go of "jump" leaves to the play menu one second later.
    key(Key::Space, false);
    // The key has been down since the logo. The title acts on its release, so one press and
    // release carries the player through both screens.
    step(1);
    EXPECT_EQ(wipe(tree->current_scene())->state, "close");
    seconds(1.0);
    step(1);
    ASSERT_EQ(scene(), "UI/Menu_Play");
    EXPECT_EQ(focused_name(*tree), "Play");
    EXPECT_EQ(global->get_controller_style(), "invisible");
    // The text "stale" is no save with a hero position, so the load button stays hidden although
    // the file exists.
    EXPECT_FALSE(tree->current_scene()->get_node_as<BaseButton>("Save")->is_visible());

    // Play menu: "jump" on the focused new-game button goes straight to the intro.
    tap(Key::Space);
    step(1);
    ASSERT_EQ(scene(), "World/intro/Animation_intro");
    // The save is gone as soon as the intro opens, before its closing step has run.
    EXPECT_FALSE(user_file_exists("save.dat"));

    // Intro: "jump" skips to the closing step; the world map opens one second later.
    seconds(0.5);
    tap(Key::Space);
    // The skip does not change the scene at once. It only starts the wait of one second, which the
    // next lines let run out.
    EXPECT_EQ(scene(), "World/intro/Animation_intro");
    seconds(1.0);
    EXPECT_EQ(scene(), "World/Carte/CarteUsine");
    EXPECT_FALSE(global->is_world_unlocked("usine2"));
    EXPECT_EQ(global->current_coins, 3);
    EXPECT_EQ(global->vie, 3);
}

TEST_F(ScreensTest, GamepadMovesTheFocusAndPressesButtonsOnDown) {
    open("UI/Menu");
    // Press and release each get their own frame, as from a real pad, and the focus must move by
    // one button only.
    Input::of(*tree).parse_input_event(InputEvent::joy_button(JoyButton::DPadDown, true, 0));
    step(1);
    Input::of(*tree).parse_input_event(InputEvent::joy_button(JoyButton::DPadDown, false, 0));
    step(1);
    EXPECT_EQ(focused_name(*tree), "Quit");
    EXPECT_EQ(screen<Menu>()->destination, Menu::lieu::quit);
    Input::of(*tree).parse_input_event(InputEvent::joy_button(JoyButton::A, true, 0));
    step(1);
    EXPECT_EQ(wipe(tree->current_scene())->state, "close");  // acts on the press, not the release
    // The waits last one second, so tests use 1.1 to pass the end of one without depending on the
    // exact frame.
    seconds(1.1);
    EXPECT_TRUE(tree->quit_requested());
}

// ---- dispatch tables ----------------------------------------------------------------------------

struct Leave {
    const char* screen;
    // Kept as a plain int because each menu has its own `lieu` enum, and because the table also
    // needs numbers that no enum holds.
    int destination;
    const char* expect;  // scene name, "quit", or "" for staying on the screen
};

// Checks only the last step of leaving: which scene, or which quit, a destination number leads to.
// The held numbers can be read from the rows: 99 on the option menu ends at UI/Menu like `menu`,
// and -3 on the play menu ends at UI/Menu like `quit`.
TEST_F(ScreensTest, EachMenuDispatchesItsDestinationWhenLoadEnds) {
    const Leave table[] = {
        {"UI/Menu", int(Menu::lieu::quit), "quit"},
        {"UI/Menu", int(Menu::lieu::menu2), "UI/Menu_Play"},
        {"UI/Menu_Play", int(Menu_Play::lieu::quit), "UI/Menu"},
        {"UI/Menu_Play", int(Menu_Play::lieu::usine), "World/Carte/CarteUsine"},
        {"UI/Menu_Play", int(Menu_Play::lieu::options), "UI/Menu_Option"},
        {"UI/Menu_Play", int(Menu_Play::lieu::configuration), "UI/Menu_Configuration"},
        {"UI/Menu_Option", int(Menu_Option::lieu::quit), "quit"},
        {"UI/Menu_Option", int(Menu_Option::lieu::menuplay), "UI/Menu_Play"},
        {"UI/Menu_Option", int(Menu_Option::lieu::menu), "UI/Menu"},
        {"UI/Menu_Configuration", int(Menu_Configuration::lieu::quit), "quit"},
        {"UI/Menu_Configuration", int(Menu_Configuration::lieu::menuplay), "UI/Menu_Play"},
        {"World/intro/Animation_intro", int(Animation_intro::lieu::quit), "quit"},
        {"World/intro/Animation_intro", int(Animation_intro::lieu::usine), "World/Carte/CarteUsine"},
        {"World/intro/Animation_intro", int(Animation_intro::lieu::options), "UI/Menu_Option"},
        // Numbers outside a screen's table are held to its ends.
        {"UI/Menu_Option", 99, "UI/Menu"},
        {"UI/Menu_Play", -3, "UI/Menu"},
    };
    for (const Leave& l : table) {
        SCOPED_TRACE(std::string(l.screen) + " -> " + l.expect);
        // A quit request or a deleted save from one row would spoil the next, so each row starts
        // from a new game.
        reset();
        boot();
        write_user_file("save.dat", "x");
        open(l.screen);
        Node* s = tree->current_scene();
        // Set by property name, so one loop can serve screens of different classes.
        s->set("destination", int64_t(l.destination));
        // The timer is started directly, without leave() or a button, so the destination set above
        // is what the dispatch reads.
        s->get_node_as<Timer>("Load")->start(1.0);
        seconds(0.9);
        EXPECT_EQ(scene(), l.screen);  // nothing before the second is up
        seconds(0.2);
        if (std::string(l.expect) == "quit") {
            EXPECT_TRUE(tree->quit_requested());
            EXPECT_EQ(scene(), l.screen);
        } else {
            EXPECT_FALSE(tree->quit_requested());
            EXPECT_EQ(scene(), l.expect);
            // Both roads to the world map start a new game, so the save written before the screen
            // opened must have been deleted.
            if (std::string(l.expect) == "World/Carte/CarteUsine") {
                EXPECT_FALSE(user_file_exists("save.dat"));
            }
        }
    }
}

TEST_F(ScreensTest, LeavingAgainRestartsTheWaitAndTheLastDestinationWins) {
    open("UI/Menu_Play");
    auto* m = screen<Menu_Play>();
    m->leave(Menu_Play::lieu::options);
    seconds(0.6);
    // The second call comes 0.6 seconds into the first wait. At 1.2 seconds the first would have
    // ended, but only 0.6 of the new wait have passed, so the menu is still there. Another 0.5
    // makes 1.1, and the second destination opens.
    m->leave(Menu_Play::lieu::configuration);
    seconds(0.6);
    EXPECT_EQ(scene(), "UI/Menu_Play");
    seconds(0.5);
    EXPECT_EQ(scene(), "UI/Menu_Configuration");
}

// The title menu's `usine` leads nowhere: the wipe opens again and the menu stays usable.
TEST_F(ScreensTest, TitleMenuDoesNotSoftLockOnADestinationThatLeadsNowhere) {
    OS::get().set_name("Android");
    open("UI/Menu");
    // On a phone the focus rests on "Rien" instead of Play, and the destination stays at `usine`,
    // the one that leads nowhere.
    EXPECT_EQ(focused_name(*tree), "Rien");
    EXPECT_FALSE(tree->current_scene()->get_node_as<CanvasItem>("Quit")->is_visible());
    EXPECT_EQ(screen<Menu>()->destination, Menu::lieu::usine);
    seconds(1.5);
    tap(Key::Enter);  // "action" released with nothing chosen
    seconds(1.1);
    EXPECT_EQ(scene(), "UI/Menu");
    // The pointer stays good for the later checks because the screen was not replaced.
    Transition* t = wipe(tree->current_scene());
    EXPECT_EQ(t->state, "open");
    // Opening the wipe takes time as well, and it must end hidden, or it would go on covering the
    // menu.
    seconds(1.1);
    EXPECT_FALSE(t->is_visible());
    EXPECT_EQ(focused_name(*tree), "Rien");
    // Still usable: Play leads on.
    tree->current_scene()->get_node("Play")->emit_signal("button_down");
    seconds(1.1);
    EXPECT_EQ(scene(), "UI/Menu_Play");
}

TEST_F(ScreensTest, EnglishCaptionsOnTheTitleAndPlayMenus) {
    // The locale is set before the game is started again, so that everything built at boot already
    // sees it.
    OS::get().set_locale("en_US");
    reset();
    boot();
    open("UI/Menu");
    EXPECT_EQ(tree->current_scene()->get_node_as<Button>("Play")->text, " PLAY");
    EXPECT_EQ(tree->current_scene()->get_node_as<Button>("Quit")->text, "QUIT");
    open("UI/Menu_Play");
    EXPECT_EQ(tree->current_scene()->get_node_as<Button>("Tuto")->text, "HOW DOES IT WORK ?");
    EXPECT_EQ(tree->current_scene()->get_node_as<Button>("Play")->text, "NEW GAME");
    EXPECT_EQ(tree->current_scene()->get_node_as<Button>("Save")->text, "LOAD SAVE");
    EXPECT_EQ(tree->current_scene()->get_node_as<Button>("Quit")->text, "DONE PLAYING");
}

// ---- the play menu ------------------------------------------------------------------------------

TEST_F(ScreensTest, LoadButtonShowsOnlyWhenTheSaveHoldsAHeroPosition) {
    // This save names a scene but holds no position, which is not enough for the load button.
    Dictionary portal_only;
    portal_only.set("current_scene", "World/Carte/CarteUsine");
    Dictionary with_hero;
    with_hero.set("current_scene", "Test/Niveau");
    with_hero.set("player_position", Vector2(10, 20));
    enum Make { None, Portal, Corrupt, Hero };
    const struct {
        const char* what;
        Make make;
        bool shown;
    } cases[] = {{"no file", None, false},
                 {"no hero position", Portal, false},
                 {"corrupt file", Corrupt, false},
                 {"hero position", Hero, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        boot();
        if (c.make == Portal) write_save(portal_only);
        // The letter g is no hex digit, so the escape ends at 01 and the file starts with that
        // single byte.
        if (c.make == Corrupt) write_user_file("save.dat", "\x01garbage");
        if (c.make == Hero) write_save(with_hero);
        LogCapture quiet;
        open("UI/Menu_Play");
        auto* save = tree->current_scene()->get_node_as<BaseButton>("Save");
        EXPECT_EQ(save->is_visible(), c.shown);
        // The button must be disabled as well as hidden, and the focus goes to Play, so a key
        // press cannot trigger a load with nothing to load.
        EXPECT_EQ(save->is_disabled(), !c.shown);
        EXPECT_EQ(tree->current_scene()->get_node_as<CanvasItem>("Save/AnimatedSprite")->is_visible(), c.shown);
        EXPECT_EQ(focused_name(*tree), c.shown ? "Save" : "Play");
    }
}

TEST_F(ScreensTest, LoadButtonOpensTheSavedLevel) {
    Dictionary d;
    d.set("current_scene", "Test/Niveau");
    d.set("player_position", Vector2(123, 45));
    // The save has to exist before the menu opens, since the menu decides then whether to show and
    // focus the load button.
    write_save(d);
    open("UI/Menu_Play");
    tap(Key::Enter);  // the focused load button
    // A few frames are enough here: loading a save does not go through the one-second wait of the
    // other buttons.
    step(6);
    EXPECT_EQ(scene(), "Test/Niveau");
}

TEST_F(ScreensTest, PhonesShowOptionsAndComputersKeyConfiguration) {
    open("UI/Menu_Play");
    Node* s = tree->current_scene();
    EXPECT_FALSE(s->get_node_as<CanvasItem>("Options")->is_visible());
    EXPECT_TRUE(s->get_node_as<CanvasItem>("Configuration")->is_visible());
    EXPECT_EQ(dialog().get_variable("Os"), Value(int64_t(2)));

    // Opening this menu on a computer sets the style to "invisible". A different style is chosen
    // here to show that a phone keeps the player's own.
    global->set_controller_style("vitre");
    OS::get().set_name("iOS");
    open("UI/Menu_Play");
    // The second open() replaced the screen, so the old pointer must not be used any more.
    s = tree->current_scene();
    EXPECT_TRUE(s->get_node_as<CanvasItem>("Options")->is_visible());
    EXPECT_FALSE(s->get_node_as<CanvasItem>("Configuration")->is_visible());
    EXPECT_EQ(focused_name(*tree), "Rien");
    EXPECT_EQ(global->get_controller_style(), "vitre");
    EXPECT_EQ(dialog().get_variable("Os"), Value(int64_t(1)));
}

TEST_F(ScreensTest, CheatButtonUnlocksFactoryWorldsAndOpensTheMap) {
    write_user_file("notes.txt", "x");
    write_user_file("save.dat", "x");
    // Locked first, to show that the cheat unlocks the factory worlds and leaves this one alone.
    global->block_world("nature");
    // Counts are taken beforehand because the cheat adds one umbrella to whatever is there, while
    // the hands must not change.
    int64_t umbrellas = global->get_item_count("parapluie");
    int64_t hands = global->get_item_count("main");
    global->current_coins = 1;
    open("UI/Menu_Play");
    tree->current_scene()->get_node("Triche")->emit_signal("button_down");
    // All these effects are immediate. Only the change to the map waits for the second, so they
    // are checked before any time passes.
    for (const char* w : {"usine2", "usine3", "usine4", "usine5", "usine6", "usine7"})
        EXPECT_TRUE(global->is_world_unlocked(w)) << w;
    EXPECT_FALSE(global->is_world_unlocked("nature"));
    EXPECT_EQ(global->get_item_count("parapluie"), umbrellas + 1);
    EXPECT_EQ(global->get_item_count("main"), hands);
    EXPECT_TRUE(global->has_radiocassette);
    EXPECT_TRUE(global->has_crayon);
    EXPECT_TRUE(global->has_cahier);
    EXPECT_EQ(global->current_coins, 3);
    EXPECT_EQ(global->vie, 3);
    EXPECT_EQ(dialog().get_variable("RadioCassette").as_int(), 1);
    EXPECT_FALSE(user_file_exists("save.dat"));
    EXPECT_TRUE(user_file_exists("notes.txt")) << "a file the game never wrote stays";
    seconds(1.1);
    EXPECT_EQ(scene(), "World/Carte/CarteUsine");
}

TEST_F(ScreensTest, NewGameClearsTheDialogSystemAndTheDataFolder) {
    write_user_file("save.dat", "x");
    dialog().set_variable("Quelque/Chose", "1");
    // The variable is both live and saved, so the new game has to clear the running dialog system
    // and its stored state.
    dialog().save("");
    open("UI/Menu_Play");
    tree->current_scene()->get_node("Play")->emit_signal("button_down");
    // A single frame is enough, because a new game skips the wait that options and configuration
    // go through.
    step(1);
    EXPECT_EQ(scene(), "World/intro/Animation_intro");
    EXPECT_FALSE(dialog().has_variable("Quelque/Chose"));
    EXPECT_FALSE(dialog().has_save(""));
    EXPECT_FALSE(user_file_exists("save.dat"));
}

TEST_F(ScreensTest, TutorialPausesTheMenuUntilItsQuitString) {
    open("UI/Menu_Play");
    auto* m = screen<Menu_Play>();
    m->get_node("Tuto")->emit_signal("button_down");
    ASSERT_NE(dialog_under(m), nullptr);
    EXPECT_EQ(dialog_under(m)->timeline_name(), "Tonton_Tuto");
    EXPECT_EQ(wipe(m)->state, "close");
    // The wipe closes first and the pause follows a second later, so the menu keeps running while
    // it is being covered.
    seconds(1.1);
    EXPECT_TRUE(tree->is_paused());
    // Called directly with the string that ends the tutorial, which must undo the pause, open the
    // wipe and give the focus back in the same call.
    m->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(dialog().current_timeline(), "Fin");
    EXPECT_EQ(wipe(m)->state, "open");
    EXPECT_EQ(focused_name(*tree), "Play");
}

// A tutorial that ends within its first second must not pause the menu afterwards.
TEST_F(ScreensTest, TutorialEndedWithinTheSecondLeavesTheMenuRunning) {
    open("UI/Menu_Play");
    auto* m = screen<Menu_Play>();
    m->get_node("Tuto")->emit_signal("button_down");
    // The tutorial ends at 0.3 seconds, before the pause that is due at 1.0. The wait then runs to
    // 1.3, past that moment, so a pause left pending would show.
    seconds(0.3);
    m->dialog_listener("quit");
    seconds(1.0);
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(ScreensTest, EnglishTutorialTimelineOutsideFrench) {
    OS::get().set_locale("en_GB");
    reset();
    boot();
    open("UI/Menu_Play");
    auto* m = screen<Menu_Play>();
    m->get_node("Tuto")->emit_signal("button_down");
    ASSERT_NE(dialog_under(m), nullptr);
    EXPECT_EQ(dialog_under(m)->timeline_name(), "TRAD/ENG/Tonton_Tuto");
}

// ---- option and key-configuration menus ---------------------------------------------------------

TEST_F(ScreensTest, OptionMenuStylesShowTheirIcon) {
    const struct {
        const char* button;
        const char* style;
        const char* icon;
    } table[] = {{"Style1", "vitre", "IconeManetteVitre"},
                 {"Style2", "console", "IconeManetteConsole"},
                 {"Style3", "invisible", "IconeManetteInvisible"}};
    open("UI/Menu_Option");
    Node* s = tree->current_scene();
    EXPECT_TRUE(s->get_node_as<CanvasItem>("IconeManetteVitre")->is_visible());  // the default style
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        s->get_node(row.button)->emit_signal("button_down");
        EXPECT_EQ(global->get_controller_style(), row.style);
        // All three icons are checked for each style, so the old one must disappear as well as the
        // new one appear.
        for (const char* icon : {"IconeManetteVitre", "IconeManetteConsole", "IconeManetteInvisible"})
            EXPECT_EQ(s->get_node_as<CanvasItem>(icon)->is_visible(), std::string(icon) == row.icon) << icon;
    }
    auto* m = screen<Menu_Option>();
    // A dialog string can choose the style too. The last row left "invisible", so "console" here
    // is a real change.
    m->dialog_listener("style_console");
    EXPECT_EQ(global->get_controller_style(), "console");
}

TEST_F(ScreensTest, KeyConfigurationResetRestoresTheDefaultsAndCaptions) {
    open("UI/Menu_Configuration");
    auto* panel = tree->current_scene()->get_node_as<Menu_Configuration_touche>("Menu_Configuration_touche");
    ASSERT_NE(panel, nullptr);
    auto* jump = panel->get_node_as<Button>("Rows/Ligne3/jump_button");
    // Each action has two buttons in its row: this one shows the gamepad binding, the one above
    // the keyboard key.
    auto* jump_pad = panel->get_node_as<Button>("Rows/Ligne3/jump_button2");
    EXPECT_EQ(jump->text, "Space");
    EXPECT_EQ(jump_pad->text, "Périphérique 0, Bouton 0");

    // Remap "jump" to K through the panel.
    jump->emit_signal("pressed");
    // The press on the button only makes the panel wait for input, and the next key becomes the
    // new binding.
    tap(Key::K);
    EXPECT_EQ(jump->text, "K");
    // The choice is stored as a list of key codes under "FR", apart from the live input map, so
    // both places are checked.
    EXPECT_EQ(global->key_bindings.get("FR").as_dict().get("jump"), Value(Array{Value(int64_t(Key::K))}));
    // Remapping replaces the old key. If it were only added, Space would still make the hero jump.
    EXPECT_FALSE(Input::of(*tree).map().action_has_event("jump", InputEvent::key(Key::Space, true)));

    tree->current_scene()->get_node("Reset")->emit_signal("pressed");
    step(2);
    EXPECT_EQ(jump->text, "Space");
    EXPECT_TRUE(Input::of(*tree).map().action_has_event("jump", InputEvent::key(Key::Space, true)));
    EXPECT_EQ(focused_name(*tree), "Rien");
}

// ---- the intro ----------------------------------------------------------------------------------

TEST_F(ScreensTest, IntroClosingStepResetsOnlyWhatANewGameResets) {
    // usine3 must be locked again and usine5 must stay open: the closing step resets a chosen set
    // of worlds, not all of them.
    global->unlock_world("usine3");
    global->unlock_world("usine5");
    global->set_radiocassette(true);
    global->set_crayon(true);
    global->set_cahier(false);
    global->current_piece = 7;
    // Starts above 3 so that the check shows the coins being set to 3, not merely topped up.
    global->current_coins = 5;
    dialog().set_variable("Truc", 1);
    int64_t hands = global->get_item_count("main");
    open("World/intro/Animation_intro");
    // No time passes after the press, so the checks below show that the reset happens at once and
    // does not wait for the map.
    tap(Key::Escape);  // "pause"
    EXPECT_FALSE(global->is_world_unlocked("usine3"));
    EXPECT_TRUE(global->is_world_unlocked("usine5"));
    EXPECT_FALSE(global->has_radiocassette);
    EXPECT_FALSE(global->has_crayon);
    EXPECT_FALSE(global->has_cahier);
    EXPECT_EQ(global->current_piece, 7);
    EXPECT_EQ(global->current_coins, 3);
    EXPECT_EQ(global->get_item_count("main"), hands);
    EXPECT_FALSE(dialog().has_variable("Truc"));
}

TEST_F(ScreensTest, IntroPressedTwiceOpensTheMapASecondAfterTheSecondPress) {
    open("World/intro/Animation_intro");
    tap(Key::Escape);
    seconds(0.5);
    tap(Key::Escape);
    // By now 1.4 seconds have passed since the first press but only 0.9 since the second, so the
    // second must have restarted the wait. The next 0.2 bring it to 1.1 and the map opens.
    seconds(0.9);
    EXPECT_EQ(scene(), "World/intro/Animation_intro");
    seconds(0.2);
    EXPECT_EQ(scene(), "World/Carte/CarteUsine");
}

TEST_F(ScreensTest, IntroGearsTurnEveryPhysicsFrame) {
    open("World/intro/Animation_intro");
    Node* s = tree->current_scene();
    double a4 = s->get_node_as<Node2D>("Engrenage4")->get_rotation_degrees();
    double a5 = s->get_node_as<Node2D>("Engrenage5")->get_rotation_degrees();
    seconds(1.0);
    // The two gears turn in opposite directions, the second three times as fast. The tight
    // tolerance needs a full second of physics frames between the readings.
    EXPECT_NEAR(s->get_node_as<Node2D>("Engrenage4")->get_rotation_degrees() - a4, 60.0, 1e-6);
    EXPECT_NEAR(s->get_node_as<Node2D>("Engrenage5")->get_rotation_degrees() - a5, -180.0, 1e-6);
}

TEST_F(ScreensTest, IntroAnimationEndRunsTheClosingStepByItself) {
    open("World/intro/Animation_intro");
    // No key is pressed. Twelve seconds have to cover the whole animation and the second that
    // follows its closing step.
    seconds(12.0);
    EXPECT_EQ(scene(), "World/Carte/CarteUsine");
}

TEST_F(ScreensTest, LoadVariantOpensTheSaveOrStartsANewGame) {
    Dictionary d;
    d.set("current_scene", "Test/Niveau");
    d.set("player_position", Vector2(300, 40));
    write_save(d);
    open("UI/Menu_Play");
    // This button acts on "released", where the menu's other buttons are driven by "button_down".
    tree->current_scene()->get_node("TouchScreenButton")->emit_signal("released");
    step(1);
    ASSERT_EQ(scene(), "World/intro/Animation_intro_save");
    tap(Key::Space);
    tap(Key::Space);  // a second press while the load runs starts nothing more
    step(6);
    EXPECT_EQ(scene(), "Test/Niveau");

    // Without a hero position: the new-game reset and the map.
    reset();
    boot();
    Dictionary no_hero;
    // The scene name alone does not make the save loadable, so this screen must fall back to a new
    // game.
    no_hero.set("current_scene", "Test/Niveau");
    write_save(no_hero);
    global->unlock_world("usine2");
    open("World/intro/Animation_intro_save");
    tap(Key::Space);
    seconds(1.1);
    EXPECT_EQ(scene(), "World/Carte/CarteUsine");
    EXPECT_FALSE(global->is_world_unlocked("usine2"));
    // The unusable save is deleted too, just as when a new game is started from the play menu.
    EXPECT_FALSE(user_file_exists("save.dat"));
}

// ---- the logo screen ----------------------------------------------------------------------------

TEST_F(ScreensTest, LogoScreenOnPhonesAndItsOwnEnd) {
    OS::get().set_name("Android");
    // The tree is paused and a timeline is set beforehand, as if the player came back from a
    // running game, and the logo screen has to clear both.
    tree->set_pause(true);
    dialog().change_timeline("Save");
    open("UI/Intro_logo");
    EXPECT_EQ(global->get_machine_type(), "smartphone");
    EXPECT_FALSE(tree->current_scene()->get_node_as<CanvasItem>("Quit")->is_visible());
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(dialog().current_timeline(), "Fin");
    // The flag is the text "0", not a number, so code that reads it must expect a string.
    EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours"), Value("0"));
    seconds(4.2);  // the logo animation calls OUVRE_TOI when it ends
    EXPECT_EQ(scene(), "UI/Menu");
}

}  // namespace
