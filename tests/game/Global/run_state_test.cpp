// The run state's counters, inventory, locks and the road from a lost coin to the game-over
// dialog.
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/app.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/scene/timer.h"
#include "game/game.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using RunState = GameTest;

// Reads the run state as the fixture hands it over, with no level loaded by the test. The key
// lists are compared as arrays, so a key that moves to another place fails just as a missing one
// does.
TEST_F(RunState, StartValues) {
    EXPECT_EQ(global->get_name(), "Global");
    EXPECT_EQ(global->get_parent(), tree->root());
    EXPECT_EQ(global->current_coins, 3);
    EXPECT_EQ(global->vie, 3);
    // CoinsAndPills shows collecting stop at 5 with this value at 6, so the highest coin count
    // reached is one below max_coins.
    EXPECT_EQ(global->max_coins, 6);
    EXPECT_EQ(global->max_vie, 999);
    EXPECT_EQ(global->selected_graine, Value("tomate"));
    EXPECT_EQ(global->inventory.keys(),
              Array({"bouche", "graine", "main", "arrosoir", "parapluie", "combinaison", "cassette"}));
    EXPECT_EQ(global->get_item_count("main"), 2);
    EXPECT_EQ(global->inventaire_graine.keys(), Array({"fleur", "tomate", "carotte", "ronce"}));
    EXPECT_EQ(global->world_unlocked.keys(),
              Array({"quit", "usine1", "usine2", "usine3", "usine4", "usine5", "usine6", "usine7", "nature"}));
    EXPECT_TRUE(global->is_world_unlocked("quit"));
    EXPECT_TRUE(global->is_world_unlocked("usine1"));
    EXPECT_FALSE(global->is_world_unlocked("usine2"));
    // Read by name, as the game's scripts and timelines do.
    EXPECT_EQ(global->get("current_style"), Value("vitre"));
    EXPECT_EQ(global->get("has_cahier"), Value(true));
}

// Builds a tree through start_tree and the game's hooks instead of using the one the fixture made,
// to check what already exists once the first scene is in place.
TEST_F(RunState, BootsBeforeTheFirstScene) {
    reset();
    tree = std::make_unique<SceneTree>();
    AppOptions opt;
    opt.headless = true;
    opt.scene = "Test/Niveau";
    opt.lang = "ENG";
    ASSERT_TRUE(start_tree(*tree, opt, game::hooks()));
    // The earlier pointer belonged to the tree that was just replaced, so the run state has to be
    // looked up again before it is used.
    global = game::Global::of(tree.get());
    ASSERT_NE(global, nullptr);
    ASSERT_NE(tree->current_scene(), nullptr);
    // Indexes are places among the root's children: the lower one was added first, so a scene can
    // find the run state while it starts.
    EXPECT_LT(global->get_index(), tree->current_scene()->get_index()) << "made before the scene";
    EXPECT_EQ(global->current_language, "ENG");
    EXPECT_TRUE(Input::of(*tree).map().has_action("fullscreen"));
}

// The run state hangs on the tree's root and not on the scene, so replacing the level must leave
// both the object and its numbers alone. The value 12 differs from the starting count of 0, which
// a freshly made run state would show.
TEST_F(RunState, SurvivesSceneChanges) {
    load_level("Test/Niveau");
    global->current_piece = 12;
    load_level("Test/Niveau2");
    ASSERT_EQ(game::Global::of(tree.get()), global);
    EXPECT_EQ(global->current_piece, 12);
}

// Each row sets a coin count, runs one operation and checks the count, the log and the flies.
// Collecting at 4 gives 5 silently; at 5 the count stays and the message appears. A pill goes
// straight to 5 from any lower count tried here, and says the same when there is nothing to add.
TEST_F(RunState, CoinsAndPills) {
    struct Case {
        const char* what;
        int64_t coins_before;
        std::function<void(game::Global&)> op;
        int64_t coins_after;
        bool says_max;
    };
    const Case cases[] = {
        {"collect below max", 3, [](game::Global& g) { g.collect_coin(); }, 4, false},
        {"collect at 4", 4, [](game::Global& g) { g.collect_coin(); }, 5, false},
        {"collect at 5", 5, [](game::Global& g) { g.collect_coin(); }, 5, true},
        {"pill from 1", 1, [](game::Global& g) { g.gelule(); }, 5, false},
        {"pill at 5", 5, [](game::Global& g) { g.gelule(); }, 5, true},
    };
    load_level("Test/Niveau");
    auto* fly = tree->current_scene()->make_child<StandInFly>();
    for (const auto& c : cases) {
        global->current_coins = c.coins_before;
        // The fly and the level are shared by all rows, so its counter is cleared to make the
        // check for exactly one escape hold row by row. The log capture is new in each turn for
        // the same reason.
        fly->escapes = 0;
        LogCapture log;
        c.op(*global);
        EXPECT_EQ(global->current_coins, c.coins_after) << c.what;
        EXPECT_EQ(log.contains("déjà au max de sa forme"), c.says_max) << c.what;
        EXPECT_EQ(fly->escapes, 1) << c.what << ": the flies leave in every case";
    }
}

// Going from 2 coins to 1 calls the flies: 7 for each of the two players, 14 in all. They gather
// at a distance from 300 up to, but not including, 400 around one player.
TEST_F(RunState, OneCoinLeftBringsSevenFliesPerPlayer) {
    load_level("Test/Niveau");
    auto* second = tree->current_scene()->make_child<StandInPlayer>();
    // Far enough away that no fly can be credited to the wrong player. The hero stands at (100,
    // 50), so the two are about 1188 apart, while two rings of radius 400 reach only 800 towards
    // each other.
    second->set_global_position({-1000, 500});
    global->current_coins = 2;
    global->remove_coin();
    EXPECT_EQ(global->current_coins, 1);
    EXPECT_TRUE(group("mouche_mort").empty()) << "flies are added at the end of the frame";
    step();
    auto flies = group("mouche_mort");
    ASSERT_EQ(flies.size(), 14u);
    int near_first = 0;
    for (Node* n : flies) {
        EXPECT_EQ(n->get_parent(), tree->root()) << "beside the scene, not in it";
        Vector2 p = dynamic_cast<Node2D*>(n)->get_global_position();
        double d1 = p.distance_to(hero()->get_global_position()), d2 = p.distance_to(second->get_global_position());
        double d = std::min(d1, d2);
        // The small tolerance covers rounding when a fly placed at exactly 300 is measured again
        // from its coordinates. The upper bound needs none, since 400 itself is excluded.
        EXPECT_GE(d, 300.0 - 1e-9);
        EXPECT_LT(d, 400.0);
        // The comparison adds 1 for a fly nearer the first player and 0 otherwise, so a result of
        // 7 out of 14 also proves that the second player got 7.
        near_first += d1 < d2;
    }
    EXPECT_EQ(near_first, 7);
    // The flies outlive a scene change, until a life is lost.
    load_level("Test/Niveau2");
    EXPECT_EQ(group("mouche_mort").size(), 14u);
    // Removing the last coin costs a life: lives go from 3 to 2, the coins are refilled to 4
    // rather than to the 5 that a pill gives, and the flies are gone after the next frame.
    global->current_coins = 1;
    global->remove_coin();
    EXPECT_EQ(global->current_coins, 4);
    EXPECT_EQ(global->vie, 2);
    step();
    EXPECT_TRUE(group("mouche_mort").empty());
}

// Seven flies would be wanted here, yet the log must hold a single line: a scene that cannot be
// found is reported once, not once per fly. The coin is lost all the same, so a missing scene does
// not stop the rest of remove_coin.
TEST_F(RunState, MissingFlySceneIsOneLine) {
    load_level("Test/Niveau");
    global->fly_scene = "World/decors/animaux/Absente";
    global->current_coins = 2;
    LogCapture log;
    global->remove_coin();
    step();
    EXPECT_EQ(global->current_coins, 1);
    EXPECT_EQ(log.count("Scène introuvable"), 1u);
}

TEST_F(RunState, LivesAndMoney) {
    global->donne_vie();
    EXPECT_EQ(global->vie, 4);
    // Raises the coin maximum by 5, from 6 to 11. The current coins are not part of this check.
    global->init_coin();
    EXPECT_EQ(global->max_coins, 11);
    global->collect_piece();
    global->collect_piece();
    EXPECT_EQ(global->current_piece, 2);
    // The dialog system holds the amount as text, so the comparison is with \"2\" and not with the
    // number 2.
    EXPECT_EQ(dialog().get_variable("Piece"), Value("2"));
    global->remove_piece();
    EXPECT_EQ(dialog().get_variable("Piece"), Value("1"));
    global->remove_piece();
    // A marker in place of the real amount. With no money left, remove_piece must neither go below
    // zero nor write the variable again; a rewrite, even of the same \"0\", would wipe out the
    // marker.
    dialog().set_variable("Piece", "untouched");
    global->remove_piece();
    EXPECT_EQ(global->current_piece, 0);
    EXPECT_EQ(dialog().get_variable("Piece"), Value("untouched"));
}

// Three timers tell apart the conditions for being stopped: one is in the group and processing,
// one is in the group but switched off, and one is in a group whose name differs by a capital
// letter. Only the first may be stopped. They are given 100 seconds so that none can run out by
// itself.
TEST_F(RunState, LosingALifeWithLivesLeftStopsRunningProcesses) {
    load_level("Test/Niveau");
    Node* scene = tree->current_scene();
    auto* running = scene->make_child<Timer>();
    running->add_to_group("timers");
    running->start(100);
    auto* suspended = scene->make_child<Timer>();
    suspended->add_to_group("timers");
    suspended->start(100);
    suspended->set_process_internal(false);  // switched off by an activation zone
    auto* other = scene->make_child<Timer>();
    other->add_to_group("Timers");
    other->start(100);

    global->current_coins = 1;
    global->remove_coin();
    EXPECT_EQ(global->vie, 2);
    EXPECT_EQ(global->current_coins, 4);
    EXPECT_TRUE(running->is_stopped());
    EXPECT_FALSE(suspended->is_stopped());
    EXPECT_FALSE(other->is_stopped()) << "\"Timers\" is another group";
    EXPECT_FALSE(user_file_exists("save_cachee.dat"));
}

// Follows the whole road from the last coin of the last life: coins refilled and HUD hidden within
// the call, hidden save after two frames, dialog after seven seconds. The hidden save leaves out
// the lives, so loading it cannot bring back an old count.
TEST_F(RunState, LastLifeTakesTheHiddenSaveAndStartsTheGameOverAfterSevenSeconds) {
    load_level("Test/Niveau");
    global->vie = 1;
    global->current_coins = 1;
    global->remove_coin();
    EXPECT_EQ(global->vie, 0);
    EXPECT_EQ(global->current_coins, 4);
    auto* coins = dynamic_cast<CanvasItem*>(tree->current_scene()->get_node("UI/CoinCounter"));
    EXPECT_FALSE(coins->is_visible()) << "the HUD is hidden at once";
    step(2);
    EXPECT_TRUE(user_file_exists("save_cachee.dat")) << "written two frames later";
    EXPECT_FALSE(read_save("save_cachee.dat").has("vie"));

    // Time is counted in frames of a sixtieth of a second. With the 2 frames above this makes 416,
    // about 6.93 seconds, so the dialog must not be there yet. The next 10 bring it to 426, or 7.1
    // seconds, just past the limit.
    step(int(6.9 * 60));
    EXPECT_FALSE(tree->is_paused());
    step(10);
    EXPECT_TRUE(tree->is_paused()) << "the game-over dialog pauses the game";
    auto* d = dialog_under(global);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->timeline_name(), "Gameover");
    step(60 * 8);
    EXPECT_EQ(global->timer.get(), nullptr) << "the timer fired once and is gone";
}

// Losing a life at zero keeps the count at zero but still starts the game-over timer. The test
// then checks the two things that can hold the dialog back: a pause, and a life won before the
// time is up.
TEST_F(RunState, GameOverTimerFrozenWhilePausedAndSilentIfALifeCameBack) {
    load_level("Test/Niveau");
    global->vie = 0;
    global->donne_mort();
    EXPECT_EQ(global->vie, 0) << "never below zero";
    tree->set_pause(true);
    step(60 * 10);
    auto* t = global->timer.as<Timer>();
    ASSERT_NE(t, nullptr);
    // Ten seconds of frames have gone by, more than the timer's whole length, and none of it was
    // counted because the tree was paused.
    EXPECT_NEAR(t->get_time_left(), 7.0, 1e-9);
    tree->set_pause(false);
    global->donne_vie();
    LogCapture log;
    // Eight seconds cover the full seven that were left, so the timer has run out by now. The
    // silence therefore comes from the life count being 1 again, not from a timer still waiting.
    step(60 * 8);
    EXPECT_FALSE(log.contains("global : DIALOGUE"));
    EXPECT_FALSE(tree->is_paused());
}

// The two losses are 30 frames apart, so their timers are due at frames 420 and 450. The first
// dialog opens at 420 and pauses the tree, which leaves the second timer with 30 frames to go.
TEST_F(RunState, EachLifeLostAtZeroLeadsToOneMoreGameOver) {
    load_level("Test/Niveau");
    global->vie = 0;
    LogCapture log;
    global->donne_mort();
    step(30);
    global->donne_mort();
    step(60 * 7 - 30);
    EXPECT_EQ(log.count("global : DIALOGUE"), 1u);
    // The first dialog pauses the game, and the second timer with it, until the dialog ends.
    step(60);
    EXPECT_EQ(log.count("global : DIALOGUE"), 1u);
    // Ends the first dialog and lifts the pause, so the second timer runs again. The 31 frames
    // that follow are the 30 it had left plus one to spare. The log capture covers the whole test,
    // hence a total of 2.
    global->dialog_listener("quit");
    step(31);
    EXPECT_EQ(log.count("global : DIALOGUE"), 2u);
}

// The dialog answers through plain strings handed to dialog_listener. \"quit\" closes everything
// that Dialogue opened: pause, hidden HUD and running-dialog variable. \"save\" starts a full
// save, which needs two more frames to reach the file.
TEST_F(RunState, GameOverStrings) {
    load_level("Test/Niveau");
    global->Dialogue();
    EXPECT_TRUE(tree->is_paused());
    auto* coins = dynamic_cast<CanvasItem*>(tree->current_scene()->get_node("UI/CoinCounter"));
    EXPECT_FALSE(coins->is_visible());
    // Set by hand so that the \"0\" read below can only come from the listener, whatever value the
    // variable had before.
    dialog().set_variable("Mecanique/DialogueEnCours", "1");
    int pauses_before = hero()->post_dialog_pauses;
    global->dialog_listener("quit");
    EXPECT_FALSE(tree->is_paused());
    EXPECT_TRUE(coins->is_visible());
    EXPECT_EQ(dialog().current_timeline(), "Fin");
    EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours"), Value("0"));
    EXPECT_EQ(hero()->post_dialog_pauses, pauses_before + 1);
    global->dialog_listener("save");
    step(2);
    EXPECT_TRUE(user_file_exists("save.dat"));
}

// With an English locale the timeline name gets the prefix \"TRAD/ENG/\" in front of the plain
// \"Gameover\" used in French.
TEST_F(RunState, EnglishGameOverTimeline) {
    OS::get().set_locale("en_GB");
    load_level("Test/Niveau");
    global->Dialogue();
    auto* d = dialog_under(global);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->timeline_name(), "TRAD/ENG/Gameover");
}

TEST_F(RunState, RestartGameResetsCoinsAndSwitchAndReloads) {
    Node* first = load_level("Test/Niveau");
    // A NodeRef turns false once its node is destroyed, which a raw pointer could not show. That
    // is how the test tells a real reload from a scene left in place under the same path.
    NodeRef old(first);
    global->max_coins = 21;
    global->current_coins = 1;
    global->block_switch = false;
    global->text_box = "panneau";
    global->vie = 2;
    global->current_piece = 9;
    global->restart_game();
    step();
    EXPECT_FALSE(old) << "the scene was reloaded";
    EXPECT_EQ(tree->current_scene()->scene_file_path(), "Test/Niveau");
    EXPECT_EQ(global->max_coins, 6);
    EXPECT_EQ(global->current_coins, 3);
    EXPECT_TRUE(global->block_switch);
    EXPECT_EQ(global->text_box, "");
    // Lives and money belong to the whole run and not to one try, so a restart must leave them as
    // they were, unlike the coins, the switch and the text box.
    EXPECT_EQ(global->vie, 2);
    EXPECT_EQ(global->current_piece, 9);
}

// ---- inventory and seed bag ----

TEST_F(RunState, SeedRule) {
    // The total under \"graine\" in the inventory has to agree with the seed bag, counting the
    // kinds the game knows. A row gives the bag before and after one operation, and the total
    // expected then.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> bag;
        std::function<void(game::Global&)> op;
        std::vector<std::pair<std::string, int>> bag_after;
        int graine_after;
    };
    const Case cases[] = {
        {"taking a seed takes the first kind in order",
         {{"tomate", 2}, {"carotte", 1}},
         [](game::Global& g) { g.remove_item("graine"); },
         {{"tomate", 1}, {"carotte", 1}},
         2},
        {"fleur before tomate",
         {{"fleur", 1}, {"tomate", 1}},
         [](game::Global& g) { g.remove_item("graine"); },
         {{"tomate", 1}},
         1},
        {"a seed handed over counts once",
         {},
         [](game::Global& g) {
             // Handing over a seed takes both calls. Starting from an empty bag the total must end
             // at 1, not 2, so the second call may not add to what the first one counted.
             g.add_item("graine");
             g.add_item_graine("ronce");
         },
         {{"ronce", 1}},
         1},
        {"unknown kinds are not counted",
         {{"tomate", 1}},
         [](game::Global& g) { g.add_item_graine("cactus"); },
         {{"tomate", 1}, {"cactus", 1}},
         1},
        {"removing a kind at zero",
         {{"fleur", 0}, {"tomate", 2}},
         [](game::Global& g) { g.remove_item_graine("fleur"); },
         {{"fleur", 0}, {"tomate", 2}},
         2},
        {"the last seed of a kind removes its key",
         {{"carotte", 1}},
         [](game::Global& g) { g.remove_item_graine("carotte"); },
         {},
         0},
        {"specific seed on an empty bag", {}, [](game::Global& g) { g.remove_specific_item_graine(); }, {}, 0},
    };
    for (const auto& c : cases) {
        // Starts from a bag without any keys, dropping the four kinds that are there from the
        // beginning, so that the comparison below also shows whether a key was removed or kept. A
        // kind already at zero keeps its key, while taking the last seed of a kind removes it.
        global->inventaire_graine = Dictionary();
        int total = 0;
        for (auto& [k, n] : c.bag) {
            global->inventaire_graine.set(k, n);
            if (k != "cactus") total += n;
        }
        // Put in by hand so that bag and total agree before the operation; a wrong total
        // afterwards is then the operation's doing.
        global->inventory.set("graine", total);
        c.op(*global);
        Dictionary expected;
        for (auto& [k, n] : c.bag_after) expected.set(k, n);
        EXPECT_EQ(global->inventaire_graine, expected) << c.what;
        EXPECT_EQ(global->get_item_count("graine"), c.graine_after) << c.what;
    }
}

TEST_F(RunState, ItemsAndSignals) {
    int changed = 0, seeds = 0;
    global->connect("inventory_changed", Callable([&](const Args&) { ++changed; }));
    global->connect("inventaire_graine_change", Callable([&](const Args&) { ++seeds; }));

    // This key exists from the start with nothing in it, while the next item is unknown and gets
    // its key on being added. Both count as a change.
    global->add_item("cassette");
    EXPECT_EQ(global->get_item_count("cassette"), 1);
    global->add_item("nouveau");
    EXPECT_EQ(global->get_item_count("nouveau"), 1);
    EXPECT_EQ(changed, 2);

    global->remove_item("parapluie");  // count 0: the key goes, listeners redraw
    EXPECT_FALSE(global->inventory.has("parapluie"));
    EXPECT_EQ(changed, 3);
    // An item that has no key changes nothing, so listeners are not called and the counter stays
    // at 3.
    global->remove_item("absent");
    EXPECT_EQ(changed, 3);
    global->remove_item("main");
    EXPECT_EQ(global->get_item_count("main"), 1);

    global->add_item_graine("tomate");
    EXPECT_EQ(seeds, 1);
    global->reset_items();
    EXPECT_EQ(global->get_item_count("graine"), 0);
    EXPECT_EQ(global->get_item_graine_count("tomate"), 0);
    EXPECT_TRUE(global->inventaire_graine.has("tomate")) << "reset keeps the keys";
    EXPECT_EQ(seeds, 2);
    EXPECT_EQ(global->get_item_graine_count("absent"), 0);
}

// The radio and the notebook are mirrored in dialog variables as the numbers 1 and 0, not as text
// or booleans. The pencil has its flag alone, and setting it must not create a variable.
TEST_F(RunState, ToolFlagsWriteTheirDialogVariables) {
    global->set_radiocassette(true);
    global->set_cahier(false);
    global->set_crayon(true);
    EXPECT_TRUE(global->check_radiocassette());
    EXPECT_FALSE(global->check_cahier());
    EXPECT_TRUE(global->check_crayon());
    EXPECT_EQ(dialog().get_variable("RadioCassette"), Value(1));
    EXPECT_EQ(dialog().get_variable("Cahier"), Value(0));
    EXPECT_FALSE(dialog().has_variable("Crayon"));
}

TEST_F(RunState, WorldLocksStylesAndMachineTypes) {
    global->unlock_world("usine3");
    EXPECT_TRUE(global->is_world_unlocked("usine3"));
    {
        LogCapture log;
        global->block_world("usine3");
        EXPECT_TRUE(log.contains("usine3 a été bloqué"));
    }
    EXPECT_FALSE(global->is_world_unlocked("usine3"));
    // Locking and unlocking only touch worlds already in the table. An unknown name must not be
    // added, and it reads as locked.
    global->unlock_world("usine99");
    global->block_world("usine99");
    EXPECT_FALSE(global->world_unlocked.has("usine99"));
    EXPECT_FALSE(global->is_world_unlocked("usine99"));

    // Every word goes to both setters, and each takes only those it knows, leaving the old value
    // otherwise. The rows share one state, so order matters: \"smartphone\" leaves the style at
    // the \"run\" of the row before, and \"tablette\" is stored as \"smartphone\" just as
    // \"manette\" is stored as \"console\".
    struct Case {
        const char* value;
        const char* style_after;
        const char* type_after;
    };
    const Case cases[] = {
        {"console", "console", ""},          {"manette", "console", ""},        {"run", "run", ""},
        {"smartphone", "run", "smartphone"}, {"tablette", "run", "smartphone"}, {"ordinateur", "run", "ordinateur"},
    };
    for (const auto& c : cases) {
        global->set_controller_style(c.value);
        global->set_machine_style(c.value);
        EXPECT_EQ(global->get_controller_style(), c.style_after) << c.value;
        EXPECT_EQ(global->get_machine_type(), c.type_after) << c.value;
    }
}

// The switch starts on, so the first call turns it off and the second on again. The signal is sent
// for both directions.
TEST_F(RunState, SwitchBlocks) {
    int n = 0;
    global->connect("blocks_switched", Callable([&](const Args&) { ++n; }));
    global->switch_blocks();
    EXPECT_FALSE(global->block_switch);
    global->switch_blocks();
    EXPECT_TRUE(global->block_switch);
    EXPECT_EQ(n, 2);
}

TEST_F(RunState, HudHidingNeedsALevelRootWithUI) {
    load_level("Test/Niveau");
    Node* ui = tree->current_scene()->get_node("UI");
    global->hide_ui_elements();
    for (const char* e : {"MenuPause/BoutonPause", "Manette_direction", "Manette_action", "CoinCounter"})
        EXPECT_FALSE(dynamic_cast<CanvasItem*>(ui->get_node(e))->is_visible()) << e;
    global->show_ui_elements();
    for (const char* e : {"MenuPause/BoutonPause", "Manette_direction", "Manette_action", "CoinCounter"})
        EXPECT_TRUE(dynamic_cast<CanvasItem*>(ui->get_node(e))->is_visible()) << e;
    // Showing the HUD also gives the hero one short input pause; hiding it gives none, or the
    // count would be 2.
    EXPECT_EQ(hero()->post_dialog_pauses, 1);

    // A level root lacking elements reports each missing one.
    load_level("Test/Niveau2");
    {
        LogCapture log;
        global->hide_ui_elements();
        // The message carries the name of the level's root node, Usine2, and not its scene path.
        // Three of the four elements are missing there, so three lines are expected.
        EXPECT_EQ(log.count("n'a pas été trouvé dans Usine2"), 3u);
    }
    // A screen outside "usine" keeps its HUD and gives no input pause.
    load_level("Test/Ecran");
    global->hide_ui_elements();
    EXPECT_TRUE(dynamic_cast<CanvasItem*>(tree->current_scene()->get_node("UI/CoinCounter"))->is_visible());
    global->show_ui_elements();
    EXPECT_EQ(hero()->post_dialog_pauses, 0);
}

}  // namespace
}  // namespace mir::test
