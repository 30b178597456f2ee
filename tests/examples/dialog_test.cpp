// The dialog example: its character and sample timeline, in both languages, played through with
// the keyboard the way a player does in the window (Enter / Space go on, arrows move the
// highlight), through every branch a player can take.
#include <gtest/gtest.h>

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_node.h"
#include "engine/dialog/dialog_starter.h"
#include "engine/dialog/dialog_system.h"
#include "engine/input/key_codes.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_tree.h"

using namespace mir;
using State = DialogRunner::State;
using Strings = std::vector<std::string>;

namespace {

// The demo character and its sample timeline, in both languages, through every branch a player can take.
TEST(DialogSample, PlaysThroughWithTheKeyboard) {
    struct Case {
        const char* lang;
        int downs;  // highlight moves before the pick
        Strings strings;
    };
    // The options: save, wait a second, restart the scene, (hidden secret), nothing.
    const Case cases[] = {{"FR", 0, {"save", "quit"}},
                          {"ENG", 0, {"save", "quit"}},
                          {"FR", 1, {"quit"}},
                          {"ENG", 3, {"quit"}},
                          {"FR", 2, {"quit"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.downs));
        SceneTree tree;
        std::vector<std::string> loaded;
        tree.scene_loader = [&](const std::string& name, std::string*) {
            loaded.push_back(name);
            return std::make_unique<Node>("Scene");
        };
        tree.set_current_scene(std::make_unique<Node>("Dialog"));
        auto& dialogs = tree.service<DialogSystem>();
        dialogs.set_variable("Nom_Joueur", "BO");
        std::string err;
        auto character = SceneLibrary::get().instance("Tonton", &err);
        ASSERT_TRUE(character) << err;
        auto* s = dynamic_cast<DialogStarter*>(tree.current_scene()->add_child(std::move(character)));
        ASSERT_NE(s, nullptr);
        s->language = c.lang;
        Strings heard;
        s->connect(DialogNode::kStringSignal, Callable([&](const Args& a) { heard.push_back(a[0].as_string()); }));
        auto tap = [&](int code) {
            tree.push_event(InputEvent::key(code, true));
            tree.tick();
            tree.push_event(InputEvent::key(code, false));
            tree.tick();
        };
        tap(Key::T);
        ASSERT_TRUE(s->is_talking());
        EXPECT_EQ(dialogs.get_variable("Mecanique/DialogueEnCours"), Value("1"));
        DialogNode* d = nullptr;
        for (size_t i = 0; i < s->get_child_count(); ++i)
            if (auto* n = dynamic_cast<DialogNode*>(s->get_child(i))) d = n;
        ASSERT_NE(d, nullptr);
        NodeRef dref(d);
        tree.tick();
        EXPECT_NE(d->box()->line().text.find("BO"), std::string::npos) << d->box()->line().text;

        bool picked = false;
        for (int guard = 0; dref && guard < 400; ++guard) {
            State st = d->runner().state();
            if (st == State::Choice && !picked && d->box()->is_revealed()) {
                EXPECT_EQ(d->box()->choices().size(), 4u) << "the secret stays hidden";
                for (int i = 0; i < c.downs; ++i) tap(Key::Down);
                picked = true;
                tap(Key::Space);
            } else if (st == State::Text || st == State::Choice) {
                tap(Key::Enter);
            } else {
                tree.tick();  // a wait, or the dialog's last tick
            }
        }
        EXPECT_FALSE(dref) << "the dialog ended";
        EXPECT_TRUE(picked);
        EXPECT_EQ(heard, c.strings);
        EXPECT_EQ(loaded, c.downs == 2 ? Strings{"Drawing"} : Strings{});
        EXPECT_EQ(dialogs.has_save(), c.downs == 0);
        EXPECT_EQ(dialogs.get_variable("Exemple/Visites"), Value(1));
        EXPECT_EQ(dialogs.get_variable("Mecanique/DialogueEnCours"), Value("0"));
        EXPECT_FALSE(tree.is_paused());
    }
}

}  // namespace
