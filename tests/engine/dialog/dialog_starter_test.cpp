// The plain talker: a key or an action starts its timeline, the dialog pauses the tree and ends on
// "quit" or with the timeline.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "engine/core/paths.h"
#include "engine/dialog/dialog_starter.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/os/os.h"
#include "engine/scene/scene_file.h"

using namespace mir;
using State = DialogRunner::State;
using Strings = std::vector<std::string>;

namespace {

// Adds what a talker needs to the shared fixture: real key presses, a way to find the dialog that
// a starter created, and a starter whose strings go to `heard`.
class DialogStarterTest : public test::DialogTest {
protected:
    // Press and release each get their own tick, so one call moves the tree on by two ticks and
    // leaves the key up for the next call.
    void key(int code) {
        tree.push_event(InputEvent::key(code, true));
        tree.tick();
        tree.push_event(InputEvent::key(code, false));
        tree.tick();
    }
    DialogNode* dialog_of(DialogStarter* s) {
        // Looks only at direct children, since the starter holds its dialog there, and returns
        // null when none is running.
        for (size_t i = 0; i < s->get_child_count(); ++i)
            if (auto* d = dynamic_cast<DialogNode*>(s->get_child(i))) return d;
        return nullptr;
    }
    DialogStarter* talker(const std::string& timeline_name, const std::string& language) {
        auto* s = tree.root()->make_child<DialogStarter>();
        s->timeline = timeline_name;
        s->language = language;
        s->key = "T";
        // The listener is connected to the starter, not to the dialog, which does not exist yet.
        // The starter passes on the strings of the dialog it creates.
        s->connect(DialogNode::kStringSignal, Callable([this](const Args& a) { heard.push_back(a[0].as_string()); }));
        return s;
    }
};

TEST_F(DialogStarterTest, StartsPausesAndEndsOnQuit) {
    timeline("Bonjour", R"({"events": [{"type": "set", "var": "Mecanique/DialogueEnCours", "value": "1"},
      {"type": "text", "text": "Bonjour"}, {"type": "emit", "string": "quit"}, {"type": "emit", "string": "trop tard"}]})");
    // The translation keeps the same name under a folder for its language, so the starter is given
    // "Bonjour" in both rounds.
    timeline("TRAD/ENG/Bonjour",
             R"({"events": [{"type": "text", "text": "Hello"}, {"type": "emit", "string": "quit"}]})");
    for (const char* lang : {"FR", "ENG"}) {
        SCOPED_TRACE(lang);
        heard.clear();
        DialogStarter* s = talker("Bonjour", lang);
        press("action");
        ASSERT_TRUE(s->is_talking());
        EXPECT_TRUE(tree.is_paused());
        DialogNode* d = dialog_of(s);
        ASSERT_NE(d, nullptr);
        tree.tick();
        EXPECT_EQ(d->box()->line().text, std::string(lang) == "FR" ? "Bonjour" : "Hello");
        key(Key::Enter);  // the whole line
        key(Key::Enter);  // go on
        // "quit" ends the talk in the middle of the timeline, so "trop tard" is not heard in the
        // French round.
        EXPECT_EQ(heard, (Strings{"quit"}));
        EXPECT_FALSE(tree.is_paused());
        EXPECT_EQ(dialogs().current_timeline(), "Fin");
        EXPECT_EQ(dialogs().get_variable("Mecanique/DialogueEnCours"), Value("0"));
        tree.tick();
        EXPECT_FALSE(s->is_talking());
        // Removes this round's starter, which would otherwise answer the next round's action press
        // as well.
        s->queue_free();
        tree.tick();
    }
}

TEST_F(DialogStarterTest, ATimelineEndingWithoutQuitUnpausesAndTheKeyStartsIt) {
    timeline("Court", R"({"events": [{"type": "emit", "string": "bonjour"}]})");
    DialogStarter* s = talker("Court", "FR");
    // With no action set, only the T key can start the dialog.
    s->action = "";
    key(Key::T);
    EXPECT_EQ(heard, (Strings{"bonjour"}));
    tree.tick();
    // No "quit" is emitted here: reaching the end of the timeline is enough to finish the talk and
    // lift the pause.
    EXPECT_FALSE(s->is_talking());
    EXPECT_FALSE(tree.is_paused());

    s->language = "";
    OS::get().set_locale("en_US");
    EXPECT_EQ(s->dialog_language(), "ENG") << "no language: the device's";
    // Only the language part of the locale counts: Canadian French still gives "FR".
    OS::get().set_locale("fr_CA");
    EXPECT_EQ(s->dialog_language(), "FR");
    // OS::get() is shared by the whole process, so the locale set above must not stay behind for
    // later tests.
    OS::get().set_locale("");
}

}  // namespace
