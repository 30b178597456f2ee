// The dialog protocol: name-entry letters, the trigger areas, the sign area, the death trigger,
// the speech bubble, and the save point taken through its own timeline.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/anim/animated_sprite.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/timer.h"
#include "game/Dialog/DialogArea.h"
#include "game/Dialog/DialogArea1fois.h"
#include "game/Objects/Bulle/Bulle.h"
#include "game/Objects/DeathTrigger/Assets/DeathTrigger.h"
#include "game/Objects/DialogArea/Assets/DialogArea.h"
#include "game/Objects/Save/Mr_Sauvage.h"
#include "game/common/talker.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using Talkers = GameTest;

// Instances a library scene and hands its ownership to parent through the move, so the returned
// pointer is only borrowed: it stays usable until the node is freed with queue_free or with its
// parent. The result is null when the scene's root is not a T.
template <class T>
T* place(Node* parent, const std::string& scene) {
    std::unique_ptr<Node> n = SceneLibrary::get().instance(scene);
    EXPECT_NE(n, nullptr) << scene;
    return dynamic_cast<T*>(parent->add_child(std::move(n)));
}

// Pass only nodes that derive from CanvasItem, because the cast result is used directly.
bool visible(Node* n) { return dynamic_cast<CanvasItem*>(n)->is_visible(); }

// Plays the running dialog on until it shows a choice (or ends); false when it ended first.
bool until_choice(SceneTree& tree, DialogNode* d) {
    // A step can free the dialog node, so each pass tests this reference before it touches d. A
    // dialog that is gone counts as ended without a choice.
    NodeRef ref(d);
    // The cap of 600 steps turns a timeline that never reaches a choice into a false result
    // instead of an endless loop.
    for (int i = 0; i < 600; ++i) {
        if (!ref) return false;
        if (d->runner().state() == DialogRunner::State::Choice) return true;
        // Text is the one state that waits for the player here. In other states the loop just lets
        // a step pass.
        if (d->runner().state() == DialogRunner::State::Text) d->accept();
        tree.step(1);
    }
    return false;
}

// Picks a shown option, as a player would once the prompt is written out.
void pick(DialogNode* d, int index) {
    // The box may be absent, in which case the choice is made straight away. The index counts from
    // zero in the order of the runner's choices.
    if (DialogBox* b = d->box()) b->reveal_all();
    d->choose(index);
}

// Plays the running dialog on until it ends.
void until_end(SceneTree& tree, DialogNode* d) {
    NodeRef ref(d);
    // This loop picks no option, so a timeline that stops at a choice idles until the 600 steps
    // run out. Nothing is returned either, so callers check the outcome themselves, for instance
    // that the tree is no longer paused.
    for (int i = 0; i < 600 && ref && !d->is_finished(); ++i) {
        if (d->runner().state() == DialogRunner::State::Text) d->accept();
        tree.step(1);
    }
}

// A slot string selects a slot and at once writes the current letter into it; a letter then
// overwrites the selected slot. Traced for M, P2, P3, I: M lands in P1, P2 copies M, P3 copies M
// and then takes I, so the name reads MMI.
TEST_F(Talkers, LetterSlots) {
    struct Case {
        const char* what;
        std::vector<std::string> strings;
        // Unset needs a mark of its own, because an empty string is a real value here: it is what
        // the erasing letter leaves in a slot.
        std::vector<std::pair<std::string, std::string>> slots;  // expected slot values ("-" unset)
        std::string name;                                        // after a final "donne_nom"
    };
    // Each row starts with slot P1 selected and A as the current letter, which is why M alone
    // fills P1 and P2 alone yields the name A. In the tenth-slot row, P1 first receives Z and then
    // K, while the Z held in P10 stays out of the name.
    const Case cases[] = {
        {"slots then letters", {"P3", "B", "P4", "O"}, {{"P1", "-"}, {"P3", "B"}, {"P4", "O"}}, "BO"},
        {"the erasing letter empties a slot", {"P3", "B", "P4", "O", "x"}, {{"P3", "B"}, {"P4", ""}}, "B"},
        {"a slot string alone copies the current letter", {"P2"}, {{"P2", "A"}}, "A"},
        {"a skipped slot keeps the letter before it",
         {"M", "P2", "P3", "I"},
         {{"P1", "M"}, {"P2", "M"}, {"P3", "I"}},
         "MMI"},
        {"the tenth slot is not part of the name", {"P10", "Z", "P1", "K"}, {{"P10", "Z"}, {"P1", "K"}}, "K"},
        {"unknown strings only re-send the letter", {"P5", "R", "bonjour", "P05", "AB"}, {{"P5", "R"}}, "R"},
    };
    load_level("Test/Niveau");
    for (const auto& c : cases) {
        // The variables live in the dialog system and not in the area, so slots filled by one case
        // would otherwise show up in the next case's name. The new area below resets the other
        // half of the state, the selected slot and the current letter.
        dialog().clear_variables();
        auto* area = place<game::DialogArea1fois>(tree->current_scene(), "Dialog/DialogArea1fois");
        for (const auto& s : c.strings) area->dialog_listener(s);
        for (const auto& [slot, value] : c.slots) {
            if (value == "-") EXPECT_FALSE(dialog().has_variable(slot)) << c.what << " " << slot;
            else EXPECT_EQ(dialog().get_variable(slot), Value(value)) << c.what << " " << slot;
        }
        LogCapture log;
        area->dialog_listener("donne_nom");
        EXPECT_EQ(dialog().get_variable("Nom_Joueur"), Value(c.name)) << c.what;
        EXPECT_TRUE(log.contains("nom_du_joueur" + c.name)) << c.what;
        // Freeing is deferred, so the step after it lets this area go before the next case places
        // its own.
        area->queue_free();
        step();
    }
}

// DialogArea does not accept P10 as a slot, unlike DialogArea1fois above. P9 therefore stays
// selected, and the C that follows goes there.
TEST_F(Talkers, NineSlotTalkersIgnoreTheTenth) {
    load_level("Test/Niveau");
    auto* area = place<game::DialogArea>(tree->current_scene(), "Dialog/DialogArea");
    area->dialog_listener("P9");
    area->dialog_listener("P10");
    area->dialog_listener("C");
    EXPECT_EQ(dialog().get_variable("P9"), Value("C"));
    EXPECT_FALSE(dialog().has_variable("P10"));
}

TEST_F(Talkers, OnceOnlyAreaStartsBelowOne) {
    struct Case {
        Value counter;  // nil: unset
        bool starts;
    };
    // The counter is read as a number whatever its kind: nil, empty text and "abc" count as below
    // one and start the dialog, as does 0.5. Text "1" and "2" block it just like the integer 5.
    const Case cases[] = {{Value(), true}, {"", true},   {"0", true}, {"-3", true}, {"abc", true},
                          {"1", false},    {"2", false}, {5, false},  {0.5, true}};
    load_level("Test/Niveau");
    for (const auto& c : cases) {
        dialog().set_variable("Lapiwifi/Compteur", c.counter);
        auto* area = place<game::DialogArea1fois>(tree->current_scene(), "Dialog/DialogArea1fois");
        area->talker.timeline = "Save";  // the robot pet's timeline is its own content
        LogCapture log;
        area->_on_body_entered(hero());
        EXPECT_EQ(dialog_under(area) != nullptr, c.starts) << c.counter.to_string();
        EXPECT_EQ(tree->is_paused(), c.starts) << c.counter.to_string();
        EXPECT_EQ(log.contains("lipifoi dialog"), c.starts) << c.counter.to_string();
        // The counter is logged on every entry by the hero, even when no dialog starts, so this
        // check does not depend on c.starts.
        EXPECT_TRUE(log.contains("lipiwififoi (int):")) << c.counter.to_string();
        if (c.starts) {
            EXPECT_FALSE(visible(tree->current_scene()->get_node("UI/MenuPause/BoutonPause"))) << "four elements";
            // Leaving undoes what entering did: the tree runs again, the timeline moves on to
            // "Fin" and the pause button returns.
            area->_on_body_exited(hero());
            EXPECT_FALSE(tree->is_paused());
            EXPECT_EQ(dialog().current_timeline(), "Fin");
            EXPECT_TRUE(visible(tree->current_scene()->get_node("UI/MenuPause/BoutonPause")));
        }
        area->queue_free();
        step();
    }
}

TEST_F(Talkers, TimelineByLanguage) {
    struct Case {
        const char* locale;
        const char* area_timeline;    // DialogArea: the French name in every language
        const char* talker_timeline;  // the others choose by language
    };
    const Case cases[] = {{"fr_FR", "Save", "Save"}, {"en_US", "Save", "TRAD/ENG/Save"}};
    for (const auto& c : cases) {
        // The locale must be in place before the scenes are placed: the save point's timeline is
        // checked right after placing, with no step or entry in between.
        OS::get().set_locale(c.locale);
        load_level("Test/Niveau");
        auto* area = place<game::DialogArea>(tree->current_scene(), "Dialog/DialogArea");
        area->_on_body_entered(hero());
        // This has to stop the test on failure, since the next line dereferences the dialog.
        ASSERT_NE(dialog_under(area), nullptr);
        EXPECT_EQ(dialog_under(area)->timeline_name(), c.area_timeline) << c.locale;
        EXPECT_FALSE(visible(tree->current_scene()->get_node("UI/CoinCounter")));
        EXPECT_TRUE(visible(tree->current_scene()->get_node("UI/MenuPause/BoutonPause"))) << "three elements";
        // "quit" sent by the timeline ends the dialog without the hero leaving the area.
        area->dialog_listener("quit");
        EXPECT_FALSE(tree->is_paused());
        EXPECT_TRUE(visible(tree->current_scene()->get_node("UI/CoinCounter")));

        auto* mr = place<game::Mr_Sauvage>(tree->current_scene(), "Objects/Save/Mr_Sauvage");
        EXPECT_EQ(mr->talker.timeline, c.talker_timeline) << c.locale;
    }
}

TEST_F(Talkers, DialogAreaLeaving) {
    load_level("Test/Niveau");
    auto* area = place<game::DialogArea>(tree->current_scene(), "Dialog/DialogArea");
    area->_on_body_entered(hero());
    ASSERT_TRUE(tree->is_paused());
    auto* other = tree->current_scene()->make_child<StandInEntity>();
    area->_on_body_exited(other);
    EXPECT_FALSE(tree->is_paused()) << "any body leaving unpauses";
    EXPECT_FALSE(visible(tree->current_scene()->get_node("UI/CoinCounter"))) << "only the hero ends the dialog";
    // The tree is already running by now, so what this exit adds is the end of the dialog itself:
    // the move to "Fin" and the return of the coin counter.
    area->_on_body_exited(hero());
    EXPECT_EQ(dialog().current_timeline(), "Fin");
    EXPECT_TRUE(visible(tree->current_scene()->get_node("UI/CoinCounter")));
}

TEST_F(Talkers, PuceChipsEveryPlayerThatCanBeChipped) {
    load_level("Test/Niveau");
    auto* second = tree->current_scene()->make_child<StandInPlayer>();
    auto* area = place<game::DialogArea>(tree->current_scene(), "Dialog/DialogArea");
    // No body has entered the area, so the players are not found by contact. The sum below is 1 +
    // 1; reaching just one of the two would give 1.
    area->dialog_listener("puce");
    EXPECT_EQ(hero()->implantations + second->implantations, 2);
}

TEST_F(Talkers, ClockVariables) {
    // Clears any fixed time so that the clock runs.
    OS::get().set_fixed_unix_time(std::nullopt);
    load_level("Test/Niveau");
    place<game::DialogArea>(tree->current_scene(), "Dialog/DialogArea");
    // Being in the tree for a step is enough for the area to write the clock; no dialog has been
    // started.
    step();
    DateTime now = OS::get().get_datetime();
    std::string clock = dialog().variables().text("Mecanique/Horloge");
    ASSERT_EQ(clock.size(), 8u) << clock;
    EXPECT_EQ(clock[2], ':');
    EXPECT_EQ(clock[5], ':');
    // Both sides come from the same write, so they must agree exactly. For "09:05:30" the text
    // gives 9 * 100 + 5 = 905, and the hour and minute variables must give 905 too.
    EXPECT_EQ(
        dialog().get_variable("Mecanique/Heure").as_int() * 100 + dialog().get_variable("Mecanique/Minute").as_int(),
        std::stoi(clock.substr(0, 2)) * 100 + std::stoi(clock.substr(3, 2)));
    // The time is read after the write, so a tolerance of one covers an hour turning over in
    // between, as from 13:59:59 to 14:00:00.
    EXPECT_NEAR(double(dialog().get_variable("Mecanique/Heure").as_int()), now.hour, 1.0);
}

// The clock is written again only where the variables no longer hold it exactly: a changed
// text, a number of another kind, the next second.
TEST_F(Talkers, TheClockIsRewrittenWhereverItNoLongerHolds) {
    // Works out the expected clock from the same OS time that write_clock sees. The time is fixed
    // during this test, so it can't advance between the write and the check.
    auto expect_clock = [&](const char* what) {
        const DateTime t = OS::get().get_datetime();
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
        EXPECT_EQ(dialog().get_variable("Mecanique/Horloge"), Value(std::string(text))) << what;
        for (auto [var, v] : {std::pair{"Mecanique/Heure", t.hour}, std::pair{"Mecanique/Minute", t.minute},
                              std::pair{"Mecanique/Seconde", t.second}}) {
            const Value got = dialog().get_variable(var);
            // The kind is checked beside the value because a double such as 20.0 equals 20
            // numerically, yet must have been replaced by an integer.
            EXPECT_TRUE(got.is_int() && got.as_int() == v) << what << ": " << var;
        }
    };
    OS::get().set_fixed_unix_time(1'700'000'000);
    // Called on the tree alone: no level is loaded and no talker is placed.
    game::Talker::write_clock(tree.get());
    expect_clock("first written");
    dialog().set_variable("Mecanique/Horloge", "x");
    game::Talker::write_clock(tree.get());
    expect_clock("text changed");
    // Stores the right second as a double, so only its kind differs from what the clock wrote.
    dialog().set_variable("Mecanique/Seconde", double(OS::get().get_datetime().second));
    game::Talker::write_clock(tree.get());
    expect_clock("a number of another kind");
    // One second later only the seconds move, from 20 to 21, so the rewrite can't hang on the
    // minute or hour changing.
    OS::get().set_fixed_unix_time(1'700'000'001);
    game::Talker::write_clock(tree.get());
    expect_clock("the next second");
    // The OS object is shared and outlives this test, so the fixed time is taken off again.
    OS::get().set_fixed_unix_time(std::nullopt);
}

TEST_F(Talkers, SignAreaSharesItsText) {
    load_level("Test/Niveau");
    auto* a = place<game::objects::DialogArea>(tree->current_scene(), "Objects/DialogArea/Assets/DialogArea");
    auto* b = place<game::objects::DialogArea>(tree->current_scene(), "Objects/DialogArea/Assets/DialogArea");
    a->text = "Saute !";
    b->text = "Cours !";
    auto* not_hero = tree->current_scene()->make_child<StandInEntity>();
    a->_on_body_entered(not_hero);
    EXPECT_EQ(global->text_box, "");
    a->_on_body_entered(hero());
    EXPECT_EQ(global->text_box, "Saute !");
    // The hero enters the second sign before leaving the first, as with overlapping areas. If
    // leaving cleared the box unconditionally, the first sign's exit would blank "Cours !".
    b->_on_body_entered(hero());
    a->_on_body_exited(hero());
    EXPECT_EQ(global->text_box, "Cours !") << "another sign's text stays";
    b->_on_body_exited(hero());
    EXPECT_EQ(global->text_box, "");
}

TEST_F(Talkers, DeathTriggerKillsTheLastVictimWhenItsSoundEnds) {
    load_level("Test/Niveau");
    auto* trap = place<game::DeathTrigger>(tree->current_scene(), "Objects/DeathTrigger/Assets/DeathTrigger");
    auto* first = hero();
    auto* second = tree->current_scene()->make_child<StandInPlayer>();
    trap->_on_body_entered(tree->current_scene()->get_node("Robot1"));  // offers no death(): ignored
    trap->_on_body_entered(first);
    step(3);
    // The second body arrives while the sound started by the first is still running, and takes its
    // place as the victim. The first is then spared, as the zero deaths below show.
    trap->_on_body_entered(second);
    // Waits for the sound to end, for at most 600 steps, so a sound that never finishes fails the
    // check below instead of hanging.
    for (int i = 0; i < 600 && second->deaths == 0; ++i) step();
    EXPECT_EQ(first->deaths, 0);
    EXPECT_EQ(second->deaths, 1);

    // Without a sound the trap still kills, at the end of the frame.
    trap->get_node("AudioStreamPlayer")->queue_free();
    step();
    // The hero still has no deaths at this point, so the 0 before the step and the 1 after it show
    // that the kill is deferred and not made inside the handler.
    trap->_on_body_entered(first);
    EXPECT_EQ(first->deaths, 0);
    step();
    EXPECT_EQ(first->deaths, 1);
}

TEST_F(Talkers, BubbleBlinks) {
    load_level("Test/Niveau");
    auto* bubble = place<game::Bulle>(tree->current_scene(), "Objects/Bulle/Bulle");
    EXPECT_TRUE(bubble->is_visible());
    Node* picture = bubble->get_node("Sprite");
    // The period is read from the scene's timer, so the test follows a change to the scene.
    double period = bubble->get_node_as<Timer>("Timer")->wait_time;
    bool before = visible(picture);
    // Steps run at 60 per second. With a period of 0.5 this makes 31 steps, just past the first
    // timeout at 30; the 30 further on reach 61, past the second at 60 and short of the third at
    // 90. Only the Sprite child flips.
    step(int(period * 60) + 1);
    EXPECT_NE(visible(picture), before);
    step(int(period * 60));
    EXPECT_EQ(visible(picture), before);
}

// The whole road through the save point's own timeline: a full save, changes, and the load back.
TEST_F(Talkers, SavePointSavesAndLoadsThroughItsTimeline) {
    load_level("Test/NiveauSauvage");
    step(2);  // the physics step reports the hero in the zones
    auto* mr = dynamic_cast<game::Mr_Sauvage*>(tree->current_scene()->get_node("Mr_Sauvage"));
    ASSERT_NE(mr, nullptr);
    Node* bubble = mr->get_node("ZoneDialogue/Bulle");
    EXPECT_TRUE(visible(bubble));
    EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours"), Value("0"));

    // These values differ from the ones set before loading, so finding them again later proves
    // that they came from the save.
    global->current_piece = 7;
    global->current_coins = 4;
    global->add_item("cassette");
    // The id is readable only after the save has run, hence the order inside the lambda. It is
    // kept as a string because the enemy itself is freed before the load.
    const std::string enemy_id = [&] {
        global->Save_Amis_item_objets("save.dat");  // gives the entities their ids
        return tree->get_first_node_in_group("ennemis")->get_meta("id").as_string();
    }();

    // The hero's mouth calls Dialogue().
    ASSERT_TRUE(mr->has_method("Dialogue"));
    mr->call("Dialogue");
    DialogNode* d = dialog_under(mr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->timeline_name(), "Save");
    EXPECT_TRUE(tree->is_paused());
    EXPECT_FALSE(visible(tree->current_scene()->get_node("UI/CoinCounter")));
    EXPECT_EQ(dialog().variables().text("Mecanique/Horloge").size(), 8u) << "the clock runs during his dialog";
    ASSERT_TRUE(until_choice(*tree, d));
    pick(d, 0);  // "Sauvegarder"
    // The animation changes at the moment of choosing, before the timeline plays on.
    EXPECT_EQ(mr->get_node_as<AnimatedSprite>("AnimatedSprite")->get_animation(), "charge");
    until_end(*tree, d);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_FALSE(visible(bubble));
    EXPECT_TRUE(visible(tree->current_scene()->get_node("UI/CoinCounter")));
    step(2);
    Dictionary save = read_save();
    ASSERT_EQ(save.get("current_piece"), Value(7));
    // This variable is what makes the timeline offer loading, seen below as a third choice.
    EXPECT_EQ(dialog().get_variable("Save/SaveDispo"), Value("1"));

    // Things change, then the same character loads the save back.
    global->current_piece = 0;
    global->current_coins = 1;
    global->remove_item("cassette");
    // Removing the enemy means that one found after the load must have been brought back.
    tree->get_first_node_in_group("ennemis")->queue_free();
    step();
    mr->call("Dialogue");
    // The first dialog has ended, so the pointer must be fetched again before it is used.
    d = dialog_under(mr);
    ASSERT_TRUE(until_choice(*tree, d));
    ASSERT_EQ(d->runner().choices().size(), 3u) << "loading is offered once a save exists";
    pick(d, 1);  // "Charger la sauvegarde"
    // Loading unpauses at once, without playing the timeline to its end; the steps that follow let
    // the load complete.
    EXPECT_FALSE(tree->is_paused());
    step(3);
    EXPECT_EQ(global->current_piece, 7);
    EXPECT_EQ(global->current_coins, 4);
    EXPECT_EQ(global->get_item_count("cassette"), 1);
    EXPECT_EQ(hero()->get_position(), Vector2(210, 100));
    // The enemies are checked only after the world has been entered and a step has passed. Exactly
    // one with the remembered id means that it was restored and not doubled.
    global->on_world_entered("Usine1");
    step();
    ASSERT_EQ(group("ennemis").size(), 1u);
    EXPECT_EQ(tree->get_first_node_in_group("ennemis")->get_meta("id"), Value(enemy_id));
}

TEST_F(Talkers, SavePointLeavingAndTouching) {
    load_level("Test/NiveauSauvage");
    step(2);
    auto* mr = dynamic_cast<game::Mr_Sauvage*>(tree->current_scene()->get_node("Mr_Sauvage"));
    mr->call("Dialogue");
    ASSERT_TRUE(tree->is_paused());
    LogCapture log;
    // Touching his body only logs here; the dialog goes on until the hero leaves the dialog zone
    // below.
    mr->_on_ZoneCorps_body_entered(hero());
    EXPECT_TRUE(log.contains("touche Mr Sauvage"));
    mr->_on_DialogArea_body_exited(hero());
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(dialog().current_timeline(), "Fin");
    // Forces another animation first, so that finding "leture" afterwards proves the exit handler
    // set it.
    mr->get_node_as<AnimatedSprite>("AnimatedSprite")->play("charge");
    mr->_on_ZoneCorps_body_exited(hero());
    EXPECT_EQ(mr->get_node_as<AnimatedSprite>("AnimatedSprite")->get_animation(), "leture");
}

TEST_F(Talkers, ShippedScenesAndTimelinesLoad) {
    for (const char* scene :
         {"Objects/Save/Mr_Sauvage", "Objects/Bulle/Bulle", "Objects/DeathTrigger/Assets/DeathTrigger",
          "Objects/DialogArea/Assets/DialogArea", "Dialog/DialogArea", "Dialog/DialogArea1fois"}) {
        std::string err;
        // The instance is dropped at the end of the statement and never joins a tree, so this
        // tests loading alone. The error text is filled in for the failure message.
        EXPECT_NE(SceneLibrary::get().instance(scene, &err), nullptr) << scene << ": " << err;
    }
    // Each timeline must exist under its plain name and under the TRAD/ENG/ prefix that talkers
    // use in English. "Fin" matters to every talker that is left early, since leaving switches to
    // it.
    for (const char* t : {"Gameover", "Save", "Fin"}) {
        EXPECT_NE(dialog().timeline(t), nullptr) << t;
        EXPECT_NE(dialog().timeline(std::string("TRAD/ENG/") + t), nullptr) << t;
    }
}

}  // namespace
}  // namespace mir::test
