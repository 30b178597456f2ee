// A talker whose dialog does not start (its timeline missing, broken or empty) prints a line and
// leaves the game running with the HUD shown, whichever kind of talker it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/paths.h"
#include "engine/dialog/dialog_system.h"
#include "engine/scene/canvas_item.h"
#include "engine/scene/scene_file.h"
#include "game/Dialog/DialogArea.h"
#include "game/Dialog/DialogArea1fois.h"
#include "game/Objects/Save/Mr_Sauvage.h"
#include "game/UI/MenuPause/MenuPause.h"
#include "game/World/common/Pancarte.h"
#include "game/common/names.h"
#include "game/support/game_fixture.h"

namespace mir::test {
namespace {

namespace fs = std::filesystem;

// The game's content seen through a folder of links, where a test can damage a timeline.
class TalkerStart : public GameTest {
protected:
    // The folder must be in place before GameTest::SetUp, so that the game starts on it. Timelines
    // get a real directory with one link per file; a single link to the whole directory would let
    // damage() delete the game's own files. The process id keeps runs side by side apart, and the
    // first remove_all clears what an earlier run may have left.
    void SetUp() override {
        old_content_ = content_dir();
        dir_ = fs::temp_directory_path() / ("mirdolan-talkers-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "timelines");
        for (const auto& e : fs::directory_iterator(old_content_))
            if (e.path().filename() != "timelines") fs::create_symlink(e.path(), dir_ / e.path().filename());
        for (const auto& e : fs::directory_iterator(fs::path(old_content_) / "timelines"))
            fs::create_symlink(e.path(), dir_ / "timelines" / e.path().filename());
        set_content_dir(dir_.string());
        GameTest::SetUp();
    }
    // The reverse of SetUp: the game goes first, while its content folder still exists, then the
    // path is put back and the folder deleted. remove_all deletes the links themselves, not what
    // they point to.
    void TearDown() override {
        GameTest::TearDown();
        set_content_dir(old_content_);
        fs::remove_all(dir_);
    }
    // True only when both the coin counter and the pause button are visible; one hidden part is
    // enough to count as a hidden HUD.
    bool hud_shown() {
        Node* scene = tree->current_scene();
        for (const char* path : {"UI/CoinCounter", "UI/MenuPause/BoutonPause"})
            if (!dynamic_cast<CanvasItem*>(scene->get_node(path))->is_visible()) return false;
        return true;
    }
    // The timeline `name` missing, broken, or with nothing to show (a variable set, no line).
    void damage(const std::string& name, const std::string& how) {
        const fs::path file = dir_ / "timelines" / (name + ".json");
        // Removes only the link. Without this the writes below would go through it into the game's
        // own timeline. For "missing" neither write applies and nothing takes its place.
        fs::remove(file);
        // The JSON stops in the middle of an event, so it cannot be parsed. The temporary stream
        // closes at the end of the statement, so the file is complete before anything reads it.
        if (how == "broken") std::ofstream(file) << R"({"events": [{"text": )";
        if (how == "empty") std::ofstream(file) << R"({"events": [{"set": "Mecanique/Vu", "value": 1}]})";
        // Several kinds share the timeline "Essai" in three states, so a cached copy from an
        // earlier pass would hide the new damage.
        dialog().clear_timeline_cache();
    }
    // The scene owns the new node; the result is null when the scene's root is not a T.
    template <class T>
    T* place(const std::string& scene) {
        return dynamic_cast<T*>(tree->current_scene()->add_child(SceneLibrary::get().instance(scene)));
    }

    std::string old_content_;
    fs::path dir_;
};

TEST_F(TalkerStart, ADialogThatDoesNotStartLeavesTheGameRunning) {
    struct Kind {
        const char* name;
        std::string timeline;                           // the one it starts
        std::function<Node*(const std::string&)> talk;  // returns the talker
    };
    // The handlers are called directly, so no walking or key press is needed. Game over and the
    // tutorial ignore the name they are given, as they start a fixed timeline; their entry names
    // it so that the right file gets damaged.
    const Kind kinds[] = {
        {"trigger area", "Essai",
         [this](const std::string& tl) {
             auto* a = place<game::DialogArea>("Dialog/DialogArea");
             a->talker.dialog_start = tl;
             a->_on_body_entered(hero());
             return a;
         }},
        {"once-only area", "Essai",
         [this](const std::string& tl) {
             auto* a = place<game::DialogArea1fois>("Dialog/DialogArea1fois");
             a->talker.timeline = tl;
             a->_on_body_entered(hero());
             return a;
         }},
        {"save point", "Essai",
         [this](const std::string& tl) {
             auto* m = place<game::Mr_Sauvage>("Objects/Save/Mr_Sauvage");
             m->talker.timeline = tl;
             m->Dialogue();
             return m;
         }},
        {"sign", "Essai",
         [this](const std::string& tl) {
             auto* p = place<game::Pancarte>("World/common/Pancarte");
             p->talker.dialog_start = tl;
             p->Dialogue();
             return p;
         }},
        {"game over", game::names::kGameOverTimeline,
         [this](const std::string&) {
             global->Dialogue();
             return global;
         }},
        {"pause menu tutorial", game::names::kTutorialTimeline,
         [this](const std::string&) {
             auto* menu = place<game::MenuPause>("UI/MenuPause/MenuPause");
             if (menu) menu->_on_Tuto_pressed();
             return menu;
         }},
    };
    for (const Kind& k : kinds) {
        for (const char* how : {"missing", "broken", "empty"}) {
            SCOPED_TRACE(std::string(k.name) + " with its timeline " + how);
            // Loaded afresh in each pass, so no talker or hidden HUD is carried over from the one
            // before.
            load_level("Test/Niveau");
            ASSERT_TRUE(hud_shown());
            damage(k.timeline, how);
            // Opened after the load, so only lines printed from the talk onwards count.
            LogCapture log;
            Node* talker = k.talk(k.timeline);
            ASSERT_NE(talker, nullptr);
            EXPECT_GE(log.lines().size(), 1u);
            EXPECT_FALSE(tree->is_paused());
            EXPECT_TRUE(hud_shown());
            EXPECT_EQ(dialog_under(talker), nullptr);
            // A second and a half more, to catch a pause or a hidden HUD that would come late.
            step(90);
            EXPECT_FALSE(tree->is_paused());
            EXPECT_TRUE(hud_shown());
        }
    }
    // The same talker with a sound timeline does pause and hide the HUD.
    auto* a = place<game::DialogArea1fois>("Dialog/DialogArea1fois");
    // The counter-check: without it, the passes above would also succeed with a talker that never
    // pauses the game or hides anything.
    a->talker.timeline = "Save";
    a->_on_body_entered(hero());
    EXPECT_TRUE(tree->is_paused());
    EXPECT_FALSE(hud_shown());
}

}  // namespace
}  // namespace mir::test
