// Saves that must not hurt the player: non-finite numbers in a file, the new-game deletion, a
// save that cannot be written, and a dialog that saves and loads in one breath.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/serialize.h"
#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_system.h"
#include "engine/os/os.h"
#include "game/Objects/Save/Mr_Sauvage.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

using SaveFaults = GameTest;

// A NaN is not equal to anything, itself included, so the checks below use isfinite or compare
// with a value that should have been kept.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// An ASSERT in a helper returns from the helper alone. A failed write marks the test as failed,
// but the caller goes on.
void write_save(const Dictionary& d, const std::string& name = "save.dat") {
    ASSERT_TRUE(store_value_file(OS::get().user_path(name), d));
}

// Reads the raw bytes without decoding them, so that even a rewrite with equal content in another
// form would be noticed. A file that cannot be opened gives an empty string.
std::string file_bytes(const std::string& name) {
    std::ifstream in(OS::get().user_path(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The identifier is fixed, so two records made here share it; the test below still expects both to
// be rebuilt.
Dictionary record_at(const Value& position, const Value& cible) {
    Dictionary props;
    props.set("cible", cible);
    Dictionary rec;
    rec.set("id", "11111111-2222-4333-8444-555555555555");
    rec.set("position", position);
    rec.set("scene_path", "Test/Entite");
    rec.set("properties", props);
    rec.set("groups", Array({"ennemis"}));
    return rec;
}

// Puts each kind of non-finite number into every place a load reads it from: hero position, coin
// count, entity position, entity property and return point. The bad value alone is dropped, and
// the rest of its record is still used.
TEST_F(SaveFaults, NonFiniteNumbersAreRefusedWhereTheyAreRestored) {
    struct Case {
        const char* what;
        Vector2 bad;
    };
    const Case cases[] = {{"NaN", {kNaN, 10}}, {"+inf", {0, kInf}}, {"-inf", {-kInf, -kInf}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dictionary worlds, entry;
        // The first record has a bad position and a good property, the second the reverse, so each
        // path is tried by itself. One that threw away the whole record would leave fewer than two
        // robots.
        entry.set("ennemis", Array({Value(record_at(c.bad, Vector2(1, 2))), Value(record_at(Vector2(3, 4), c.bad))}));
        entry.set("amis", Array());
        entry.set("objets", Array());
        worlds.set("Usine1", entry);
        Dictionary save;
        save.set("worlds", worlds);
        save.set("current_scene", "Test/Niveau");
        save.set("world_name", "Test/Niveau");
        save.set("player_position", c.bad);
        save.set("current_coins", kNaN);
        write_save(save);
        Dictionary hidden = save;
        hidden.set("zone_retour_position", c.bad);
        write_save(hidden, "save_cachee.dat");

        load_level("Test/Niveau");
        // Differs from the starting value of 3, so that a count kept as it was can be told from
        // one reset to the default.
        global->current_coins = 2;
        LogCapture log;
        global->Load();
        step(4);
        ASSERT_NE(hero(), nullptr);
        EXPECT_EQ(hero()->get_position(), Vector2(100, 50)) << "the scene's own place is kept";
        EXPECT_EQ(global->current_coins, 2) << "a NaN count is no count";
        // The test makes this call itself, in the place of the level's controller. It rebuilds the
        // entities from the \"Usine1\" entry, which is filed under the root node's name and not
        // under the scene path.
        global->on_world_entered("Usine1");
        step(2);
        std::vector<Node*> robots = group("ennemis");
        ASSERT_EQ(robots.size(), 2u) << "both records are rebuilt, without their bad numbers";
        for (Node* r : robots) {
            Vector2 at = dynamic_cast<Node2D*>(r)->get_position();
            Vector2 cible = r->get("cible").as_vector2();
            EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
            EXPECT_TRUE(std::isfinite(cible.x) && std::isfinite(cible.y));
        }
        EXPECT_GE(log.count("nombre non fini"), 2u);
        EXPECT_GE(log.count("Propriété sauvegardée ignorée"), 1u);

        // The hidden save falls back on the nearest return point.
        global->charge_sauvegarde_cachee();
        step(4);
        ASSERT_NE(hero(), nullptr);
        EXPECT_EQ(hero()->get_global_position(), Vector2(400, 60));
    }
}

// Deletion goes by name, so files with the same content \"x\" meet different ends. The second list
// holds near misses: cassette3.wav goes but cassette4.wav stays, and so do the copies kept aside
// and a half-written temporary file.
TEST_F(SaveFaults, NewGameDeletesOnlyTheGamesOwnFiles) {
    OS& os = OS::get();
    const char* const game_files[] = {"save.dat",
                                      "save_cachee.dat",
                                      "cassette0.wav",
                                      "cassette3.wav",
                                      "cassette_nouvelle.tmp",
                                      "dessin2_config.json",
                                      "drawing1_config.json",
                                      "dessin2.png"};
    const char* const kept[] = {"save.dat.bad",  "save.dat.bad.1",     "cassette0.wav.bad", "notes.txt",
                                "cassette4.wav", "save.dat.tmp1234-0", "saves.json"};
    for (const char* f : game_files) os.write_file(f, "x");
    for (const char* f : kept) os.write_file(f, "x");
    os.make_dir("dialog");
    os.write_file("dialog/saves.json", "x");
    LogCapture log;
    global->supprimer_tous_les_fichiers();
    for (const char* f : game_files) EXPECT_FALSE(os.file_exists(f)) << f;
    for (const char* f : kept) EXPECT_TRUE(os.file_exists(f)) << f;
    EXPECT_TRUE(os.file_exists("dialog/saves.json"));
    // One line per deleted file, 8 here, which also shows that nothing outside the first list was
    // removed.
    EXPECT_EQ(log.count("Fichier supprimé : "), std::size(game_files));
}

// Makes every new write of the user folder fail while it lives: a read-only folder, or for root
// (who writes through folder permissions) a full disk, by a file-size limit.
class UnwritableFolder {
public:
    UnwritableFolder() {
        // Permissions hold back ordinary users only. Mode 0500 leaves the folder readable but lets
        // no file be created, renamed or deleted in it.
        if (::geteuid() != 0) {
            dir_ = OS::get().get_user_data_dir();
            ::chmod(dir_.c_str(), 0500);
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process when a write goes past the size limit. Ignored,
        // it lets the write fail with an error that the game can handle.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starts as a copy so that the hard limit stays the same. Only the soft limit is lowered,
        // and a process may raise that again up to the hard one.
        struct rlimit small = saved_;
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
        limited_ = true;
    }
    // Must undo the same branch that the constructor took. The limit and the signal handler belong
    // to the whole process, so keep the object's scope short: while it lives, other file writes by
    // the test run are affected too.
    ~UnwritableFolder() {
        if (limited_) {
            ::setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, old_handler_);
        } else {
            ::chmod(dir_.c_str(), 0700);
        }
    }

private:
    std::string dir_;
    struct rlimit saved_ {};
    void (*old_handler_)(int) = nullptr;
    // Tells the destructor which of the two methods is in force; dir_ is filled only when this is
    // false, saved_ and old_handler_ only when it is true.
    bool limited_ = false;
};

// The line the dialog's box shows.
std::string shown_text(DialogNode* d) { return d && d->box() && d->box()->has_line() ? d->box()->line().text : ""; }

// Run once per language, with a good save already on disk. The failed attempt must leave that file
// the same byte for byte, and must tell the player in the language of the locale.
TEST_F(SaveFaults, ASaveThatCannotBeWrittenIsShownAsFailedAndKeepsThePreviousOne) {
    struct Case {
        const char* locale;
        const char* line;
    };
    for (const Case& c : {Case{"fr_FR", "La sauvegarde a échoué."}, Case{"en_US", "Saving failed."}}) {
        SCOPED_TRACE(c.locale);
        OS::get().set_locale(c.locale);
        Dictionary previous;
        previous.set("current_scene", "Test/NiveauSauvage");
        previous.set("player_position", Vector2(1, 1));
        write_save(previous);
        const std::string before = file_bytes("save.dat");
        // A save that succeeds sets this to \"1\", so finding \"0\" afterwards shows that the
        // failure was not announced as a success.
        dialog().set_variable("Save/SaveDispo", "0");

        load_level("Test/NiveauSauvage");
        auto* mr = dynamic_cast<game::Mr_Sauvage*>(tree->current_scene()->get_node("Mr_Sauvage"));
        ASSERT_NE(mr, nullptr);
        mr->talker.choose_timeline();
        mr->Dialogue();
        {
            // The inner block ends the write failure as soon as the save has been tried. It has to
            // include the steps, since the file is written two frames after the request and not
            // during the call.
            UnwritableFolder full;
            mr->dialog_listener("save");
            step(3);
        }
        DialogNode* d = dialog_under(mr);
        ASSERT_NE(d, nullptr) << "the failure is said in the dialog";
        EXPECT_NE(shown_text(d).find(c.line), std::string::npos) << shown_text(d);
        EXPECT_EQ(file_bytes("save.dat"), before);
        EXPECT_EQ(dialog().get_variable("Save/SaveDispo"), Value("0"));
        EXPECT_TRUE(tree->is_paused());

        // The line is the end of the dialog: the game goes on, HUD shown.
        for (int i = 0; i < 60 && dialog_under(mr); ++i) {
            if (DialogNode* n = dialog_under(mr)) n->accept();
            step();
        }
        EXPECT_EQ(dialog_under(mr), nullptr);
        EXPECT_FALSE(tree->is_paused());
        EXPECT_TRUE(dynamic_cast<CanvasItem*>(tree->current_scene()->get_node("UI/CoinCounter"))->is_visible());
    }
}

// The dialog is ended and its node released in the same frame as the request, before the write is
// tried. By the time it fails there is no box left to show the message, so a new dialog must
// appear under the run state.
TEST_F(SaveFaults, AFailedSaveAfterItsDialogEndedIsStillSaid) {
    load_level("Test/Niveau");
    global->Dialogue();  // the game-over dialog
    {
        UnwritableFolder full;
        global->dialog_listener("save");
        global->Fin_Dialogue();
        for (Node* c : global->get_children())
            if (auto* d = dynamic_cast<DialogNode*>(c)) d->queue_free();
        step(3);
    }
    DialogNode* d = dialog_under(global);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(shown_text(d).find("La sauvegarde a échoué."), std::string::npos);
    EXPECT_FALSE(user_file_exists("save.dat"));
}

// Both answers come within one frame, although each needs several frames to finish. The load has
// to wait for the save; reading the file at once would bring back the older content.
TEST_F(SaveFaults, ASaveThenALoadFromOneDialogLoadsTheFileJustWritten) {
    // An older save of the same level, elsewhere.
    Dictionary older;
    older.set("current_scene", "Test/NiveauSauvage");
    older.set("world_name", "Test/NiveauSauvage");
    // Position and money differ from the values set below, so a load of the old file would show as
    // (-500, -500) and 1 instead of (222, 90) and 9.
    older.set("player_position", Vector2(-500, -500));
    older.set("current_piece", 1);
    write_save(older);

    Node* scene = load_level("Test/NiveauSauvage");
    // References instead of pointers, since the new level has the same path and the same names;
    // only the destruction of the old nodes proves that it was really loaded again.
    NodeRef old_scene(scene);
    NodeRef old_hero(hero());
    hero()->set_position({222, 90});
    global->current_piece = 9;
    auto* mr = dynamic_cast<game::Mr_Sauvage*>(scene->get_node("Mr_Sauvage"));
    ASSERT_NE(mr, nullptr);
    mr->dialog_listener("save");
    mr->dialog_listener("load");
    step(8);
    EXPECT_FALSE(old_scene) << "the level was replaced by a new one";
    EXPECT_FALSE(old_hero);
    ASSERT_NE(tree->current_scene(), nullptr);
    EXPECT_EQ(tree->current_scene()->scene_file_path(), "Test/NiveauSauvage");
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->get_position(), Vector2(222, 90)) << "placed from the save just written";
    EXPECT_EQ(global->current_piece, 9);
    EXPECT_EQ(read_save().get("current_piece"), Value(9));
}

}  // namespace
}  // namespace mir::test
