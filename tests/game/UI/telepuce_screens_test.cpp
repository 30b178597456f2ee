// The chip phone screen and the two reports: the battery's ticks to close, the opening texts in
// both languages, the world check, the stage report's save and map, the dialog's end.
#include <gtest/gtest.h>

#include "engine/anim/animation_player.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/control.h"
#include "game/Global/Global.h"
#include "game/UI/MenuTelepuce/Menu_Telepuce.h"
#include "game/common/names.h"
#include "game/common/node_util.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

// A level root named `root` in "usine" with its HUD, the overlay holder and the hero.
std::string level(const std::string& root) {
    // The root name is pasted in as it is and matters to the tests: the stage report reads the
    // factory number from it, and the save files the level under it. The Robot is the single
    // member of "ennemis" that the save test counts.
    return R"({"root": {"type": "Node2D", "name": ")" + root + R"(", "groups": ["usine"], "children": [
      {"type": "Node2D", "name": "UI", "children": [
        {"type": "Node2D", "name": "MenuPause", "children": [{"type": "Node2D", "name": "BoutonPause"}]},
        {"type": "Node2D", "name": "Manette_direction"}, {"type": "Node2D", "name": "Manette_action"},
        {"type": "Node2D", "name": "CoinCounter"},
        {"type": "Control", "name": "CenterContainer"}]},
      {"type": "Test/Player", "name": "Player"},
      {"instance": "Test/Entite", "name": "Robot", "groups": ["ennemis"], "properties": {"position": [40, 0]}}]}})";
}

// A test calls enter() to load a level and then open() to hang a screen in its holder; open()
// relies on the holder being there. The texts and animations are then read from the screen it
// returns.
class TelepuceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The real world map is used when there is one. Otherwise a single node takes its place,
        // named "CarteUsine" because the end of the stage report is recognised by that root name.
        auto& lib = SceneLibrary::get();
        if (!lib.exists(game::names::kWorldMap))
            lib.add_virtual(game::names::kWorldMap, R"({"root": {"type": "Node2D", "name": "CarteUsine"}})");
    }
    void TearDown() override {
        // Tests change the shared locale, so French is put back for the next one.
        OS::get().set_locale("fr_FR");
        GameTest::TearDown();
    }
    void enter(const std::string& root = "Usine3") {
        // The root is part of the scene name, so Usine3 and Usine6 are registered as separate
        // levels.
        SceneLibrary::get().add_virtual("Test/Niveau_" + root, level(root));
        load_level("Test/Niveau_" + root);
    }
    // Opens a screen under the level's overlay holder, as its openers do.
    game::Menu_Telepuce* open(const char* scene, bool lapiwifi = false) {
        std::string err;
        auto n = SceneLibrary::get().instance(scene, &err);
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_NE(n, nullptr) << err;
        // The mode is set before the screen joins the tree, so it is already known when the screen
        // starts.
        if (lapiwifi) n->call("Mode_Lapiwifi");
        Node* holder = tree->current_scene()->get_node_or_null("UI/CenterContainer");
        // The tree takes over ownership here; the returned pointer is only borrowed, and is null
        // if the scene's root is not a Menu_Telepuce.
        auto* s = dynamic_cast<game::Menu_Telepuce*>(holder->add_child(std::move(n)));
        step();
        return s;
    }
    // The label is searched for by name anywhere below the screen, and "." then reads the found
    // node itself.
    std::string text(Node* s, const char* label) { return game::util::caption(s->find_node(label), "."); }
    std::string playing(Node* s, const char* player) {
        auto* p = s->get_node_as<AnimationPlayer>(player);
        return p ? p->get_current_animation() : "";
    }
    // Only the width stands for the charge, so the height is kept.
    void set_bar(game::Menu_Telepuce* s, double w) {
        auto* bar = dynamic_cast<Control*>(s->find_node("batterie"));
        bar->set_size({w, bar->get_size().y});
    }
};

// Each case pins the exact tick that starts the closing animation: one tick fewer must not start
// it. The timer handler is called by hand, so the count does not depend on elapsed time.
TEST_F(TelepuceTest, TicksFromATenPixelBarToTheClose) {
    struct Case {
        const char* scene;
        bool lapiwifi;
        const char* player;  // the player whose "ferme" starts the close
        int ticks;
    };
    // The chip phone screen appears twice because Lapiwifi mode drains it faster: the same ten
    // pixels last 4 ticks instead of 10.
    const Case cases[] = {
        {game::names::kTelepuceMenu, false, "AnimationPlayer", 10},
        {game::names::kStageReport, false, "AnimationPlayer2", 12},
        {game::names::kChipPhoneScreen, false, "AnimationPlayer", 10},
        {game::names::kChipPhoneScreen, true, "AnimationPlayer", 4},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.lapiwifi ? " (Lapiwifi)" : ""));
        game::Menu_Telepuce* s = open(c.scene, c.lapiwifi);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->is_in_group("menu_telepuce"));
        set_bar(s, 10);
        for (int i = 1; i < c.ticks; ++i) s->_on_Timer_batterie_timeout();
        EXPECT_NE(playing(s, c.player), "ferme");
        // A refill before the first tick below 1 postpones the end.
        s->initial_batterie_width = 10;
        // The refill goes back to the width set just above, so the count starts over. With 10
        // ticks to the close, nine pass, the bar is refilled, nine more pass, and only the tenth
        // after the refill closes.
        s->plus_batterie();
        for (int i = 1; i < c.ticks; ++i) s->_on_Timer_batterie_timeout();
        EXPECT_NE(playing(s, c.player), "ferme");
        s->_on_Timer_batterie_timeout();
        EXPECT_EQ(playing(s, c.player), "ferme");
        // All cases share one level, so each screen is taken out of the holder before the next one
        // opens.
        s->get_parent()->remove_child(s);
        step();
    }
}

TEST_F(TelepuceTest, ChipPhoneOpeningTexts) {
    global->current_piece = 12;
    global->inventaire_graine.set("carotte", int64_t(2));
    // The digit of the slot name picks the letter: "P1" gives index 0, T; "P2" gives O; "P3" gives
    // M. Together they make the "ID:TOM" expected below.
    for (const char* slot : {"P1", "P2", "P3"}) dialog().set_variable(slot, std::string(1, "TOM"[slot[1] - '1']));
    struct Case {
        const char* locale;
        const char* email;
        const char* bank;
        const char* seeds;
        bool tv_shown;
    };
    // Only the e-mail value "2" shows the button. "trois" covers a value that is not a number,
    // which must leave it hidden just as "1" does.
    const Case cases[] = {
        {"fr_FR", "1", "RELEVE DE COMPTE :12pieces", "carotte: 2\n", false},
        {"en_US", "2", "ACCOUNT STATEMENT :12coins", "carrot: 2\n", true},
        {"fr_FR", "trois", "RELEVE DE COMPTE :12pieces", "carotte: 2\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.email);
        OS::get().set_locale(c.locale);
        dialog().set_variable("Objet/Email", std::string(c.email));
        // The locale and the e-mail value are set before this, because the screen fills in its
        // texts as it opens.
        enter();
        game::Menu_Telepuce* s = open(game::names::kTelepuceMenu);
        EXPECT_EQ(text(s, "BANQUE"), c.bank);
        EXPECT_EQ(text(s, "ITEM_graine"), c.seeds);
        EXPECT_EQ(text(s, "NOM"), "ID:TOM");
        EXPECT_EQ(game::util::is_shown(s, "Contenu/TELEPUCE"), c.tv_shown);
        const DateTime t = OS::get().get_datetime();
        char clock[16];
        // Two digits for each part, so five past nine reads 09:05:00. The first letter of the
        // locale then picks the French or the English prefix.
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", t.hour, t.minute, t.second);
        EXPECT_EQ(text(s, "HEURE"), std::string(c.locale[0] == 'f' ? "Il est : " : "IT IS : ") + clock);
        // The button is decided once, at opening.
        dialog().set_variable("Objet/Email", "5");
        step();
        EXPECT_EQ(game::util::is_shown(s, "Contenu/TELEPUCE"), c.tv_shown);
    }
}

TEST_F(TelepuceTest, StageReportWorldCheckAndHealth) {
    struct Case {
        const char* root;
        bool next_unlocked;
        const char* locale;
        const char* alert;
    };
    // With root Usine3 the alert depends on whether the next world, usine4, is unlocked. "usine",
    // which has no number, gets the same kind of alert as Usine6, and "Carte", which is no
    // factory, gets the neutral text.
    const Case cases[] = {
        {"Usine3", true, "fr_FR", "ALERTE ! INTRUSION DÉTECTÉE ! \nUSINE 3 HORS SERVICE ! \nZONE 4 DÉVERROUILLÉE"},
        {"Usine3", false, "fr_FR",
         "INTRUSION DÉTECTÉE.\nL'INTRUS N'A PAS RÉUSSI À DÉVERROUILLER LA ZONE 4 .\nSITUATION SOUS CONTRÔLE !"},
        {"Usine3", true, "en_US", "ALERT ! INTRUSION DETECTED ! \nFACTORY 3 OUT OF SERVICE ! \nZONE 4 UNLOCKED"},
        {"Usine6", true, "fr_FR", "ALERTE ! ALERTE ! ALERTE ! \nINTRU EN APROCHE.\n SÉCURITÉ MAXIMALE !"},
        {"usine", false, "en_US", "ALERT! ALERT! ALERT! \nINTRUDER APPROACHING.\nMAXIMUM SECURITY!"},
        {"Carte", true, "en_US", "ANALYSIS IN PROGRESS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " " + c.locale);
        OS::get().set_locale(c.locale);
        global->world_unlocked.set("usine4", c.next_unlocked);
        // With 3 coins the health line must read degraded, in the language of the case.
        global->current_coins = 3;
        enter(c.root);
        auto* s = dynamic_cast<game::Menu_Bravo_Stage*>(open(game::names::kStageReport));
        ASSERT_NE(s, nullptr);
        s->Verifie_Monde_debloque();
        EXPECT_EQ(text(s, "USINE"), c.alert);
        EXPECT_EQ(text(s, "SANTEE"), c.locale[0] == 'f' ? "SANTÉ : Dégradé" : "HEALTH: Degraded");
    }
}

TEST_F(TelepuceTest, StageReportEndSavesTheLevelAndOpensTheMap) {
    enter();
    // Both modes are switched on first, so finding them off afterwards proves that the end of the
    // report resets them.
    global->set_vehicule_mode(true);
    global->set_mode_run(true);
    auto* s = open(game::names::kStageReport);
    // Calling the handler directly stands for the end of the closing animation, without draining
    // the battery first.
    s->_on_AnimationPlayer_animation_finished("ferme");
    step(2);
    EXPECT_EQ(tree->current_scene()->get_name(), "CarteUsine");
    EXPECT_FALSE(global->is_vehicule_mode_active());
    EXPECT_FALSE(global->is_mode_run_active());
    const Dictionary save = read_save();
    // Each step falls back to an empty value, so a save lacking the world or the group gives a
    // size of 0 and a failed check rather than a bad access.
    const Array robots = save.get("worlds", Dictionary())
                             .as_dict()
                             .get("Usine3", Dictionary())
                             .as_dict()
                             .get("ennemis", Array())
                             .as_array();
    EXPECT_EQ(robots.size(), 1u);
}

TEST_F(TelepuceTest, AMapThatDoesNotOpenFreesTheReport) {
    enter();
    // This text is not valid JSON, so the change to the map fails and the level has to stay.
    SceneLibrary::get().add_virtual(game::names::kWorldMap, "{ broken");
    auto* s = open(game::names::kStageReport);
    // A NodeRef can be asked whether its node still exists, which a plain pointer cannot once the
    // node is freed.
    NodeRef ref(s);
    s->_on_AnimationPlayer_animation_finished("ferme");
    step(2);
    EXPECT_EQ(tree->current_scene()->get_name(), "Usine3");
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(group("menu_telepuce").empty());
}

// Every screen's dialog end writes "0", so robots that talk only then talk again; "arnaque"
// shows the fake balance and empties the seeds; the letters fill the slots.
TEST_F(TelepuceTest, DialogStringsAndTheirEnd) {
    struct Case {
        const char* scene;
        const char* arnaque;
    };
    // The chip phone screen writes the fake balance on one line, while the other two break it
    // after the colon.
    const Case cases[] = {
        {game::names::kTelepuceMenu, "RELEVE DE COMPTE :\n 99999999 PIECES"},
        {game::names::kStageReport, "RELEVE DE COMPTE :\n 99999999 PIECES"},
        {game::names::kChipPhoneScreen, "RELEVE DE COMPTE : 99999999 PIECES"},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // One seed is added for each case, so the count of 0 after "arnaque" shows that something
        // was really removed.
        global->add_item_graine("tomate");
        game::Menu_Telepuce* s = open(c.scene);
        // Opening the dialog pauses the game and sets the running flag to "1"; "quit" below has to
        // undo both.
        s->_on_EMAIL_pressed();
        EXPECT_TRUE(tree->is_paused());
        EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").as_string(), "1");
        s->dialog_listener("arnaque");
        EXPECT_EQ(text(s, "BANQUE"), c.arnaque);
        EXPECT_EQ(global->get_item_graine_count("tomate"), 0);
        // Order matters: "P2" chooses the slot and the letter that follows goes into it, so K ends
        // up in P2.
        s->dialog_listener("P2");
        s->dialog_listener("K");
        EXPECT_EQ(dialog().get_variable("P2").as_string(), "K");
        s->dialog_listener("quit");
        EXPECT_FALSE(tree->is_paused());
        EXPECT_EQ(dialog().get_variable("Mecanique/DialogueEnCours").as_string(), "0");
        EXPECT_FALSE(game::util::is_shown(s, "Contenu/Affiche_dessin"));
        s->get_parent()->remove_child(s);
        step();
    }
}

// The mode flag and the picture are checked together, as the flag alone would not show that the
// background changed.
TEST_F(TelepuceTest, LapiwifiModeShowsTheRabbit) {
    enter();
    auto* s = dynamic_cast<game::Menu_Bravo*>(open(game::names::kChipPhoneScreen, true));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->mode_lapiwifi_active);
    EXPECT_EQ(dynamic_cast<Sprite*>(s->find_node("FondDocteurMad"))->get_frame(), 1);
}

}  // namespace
}  // namespace mir::test
