/*
 * Runs small JSON timelines through a DialogNode in a real scene tree and watches three things:
 * the strings its listener receives, the state of its runner and the contents of its box. start()
 * loads a timeline and applies its leading variable changes; the first tick then runs events until
 * one has to wait, such as a text, a choice or a pause. From there accept(), choose() or an input
 * event moves it on, and the events that follow run inside that same call or tick. Several tests
 * free the node or switch its timeline from within a listener, so the order of these steps
 * matters.
 */
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "engine/core/log.h"

using namespace mir;
using State = DialogRunner::State;
using Strings = std::vector<std::string>;

namespace {

class DialogNodeTest : public test::DialogTest {};

// Each option takes a different path: X emits its own string and then runs its nested events, Y
// only emits, and Z ends the timeline from its nested events. X and Y therefore go on to "d",
// while Z never reaches it.
constexpr const char* kOrder = R"({"events": [
  {"type": "set", "var": "Mecanique/DialogueEnCours", "value": "1"},
  {"type": "emit", "string": "a"},
  {"type": "emit", "string": "b"},
  {"type": "text", "speaker": "Tonton", "text": "Bonjour"},
  {"type": "emit", "string": "c"},
  {"type": "choice", "text": "Alors ?", "options": [
    {"label": "X", "emit": "x", "events": [{"type": "emit", "string": "x2"}]},
    {"label": "Y", "emit": "y"},
    {"label": "Z", "events": [{"type": "emit", "string": "z"}, {"type": "end"}]}
  ]},
  {"type": "emit", "string": "d"}
]})";

TEST_F(DialogNodeTest, StringsReachTheListenerInOrderAndSynchronously) {
    struct Case {
        int downs;
        Strings after_choice;
    };
    // The last case presses down three times over three options, which wraps back to index 0 and
    // has to give the same strings as no press at all.
    for (const Case& c : {Case{0, {"x", "x2", "d"}}, Case{1, {"y", "d"}}, Case{2, {"z"}}, Case{3, {"x", "x2", "d"}}}) {
        SCOPED_TRACE(c.downs);
        heard.clear();
        timeline("Ordre", kOrder);
        DialogNode* d = start("Ordre");
        EXPECT_TRUE(heard.empty()) << "nothing is emitted before the node's first tick";
        // One tick runs every event up to the text, so both strings arrive together and the dialog
        // then stops to wait for the player.
        tree.tick();
        EXPECT_EQ(heard, (Strings{"a", "b"}));
        ASSERT_EQ(d->runner().state(), State::Text);
        EXPECT_EQ(d->box()->line().speaker, "Tonton");

        next(d);  // "c" arrives inside the call, before the choice shows
        EXPECT_EQ(heard, (Strings{"a", "b", "c"}));
        ASSERT_EQ(d->runner().state(), State::Choice);
        EXPECT_EQ(d->box()->choices(), (Strings{"X", "Y", "Z"}));

        for (int i = 0; i < c.downs; ++i) press("down");
        // Action on a prompt that is still appearing only shows the rest of it, so the prompt is
        // completed first and the press below picks the option.
        d->box()->reveal_all();
        // Drops "a", "b" and "c", so that the comparison below holds only what the choice itself
        // set off.
        heard.clear();
        press("action");
        EXPECT_EQ(heard, c.after_choice);
        tree.tick();
        EXPECT_EQ(tree.root()->get_child_count(), 0u) << "the node frees itself when its timeline ends";
    }
}

TEST_F(DialogNodeTest, SwitchingToTheIdleTimelineFromTheListenerStopsTheOldTimeline) {
    timeline("Quitte", R"({"events": [{"type": "emit", "string": "quit"}, {"type": "emit", "string": "trop tard"}]})");
    auto node = dialogs().start("Quitte");
    // The pointer is taken before ownership moves to the tree. It stays valid for the checks after
    // the first tick, because the node is freed only during the second.
    DialogNode* d = node.get();
    node->connect(DialogNode::kStringSignal, Callable([&](const Args& a) {
                      heard.push_back(a[0].as_string());
                      if (a[0].as_string() == "quit") {
                          // The switch happens while the old timeline is in the middle of an emit.
                          // Its next event must be dropped when the listener returns, so "trop
                          // tard" is never heard.
                          dialogs().change_timeline("Fin");
                          dialogs().set_variable("Mecanique/DialogueEnCours", "0");
                      }
                  }));
    tree.root()->add_child(std::move(node));
    tree.tick();
    EXPECT_EQ(heard, (Strings{"quit"}));
    EXPECT_EQ(d->timeline_name(), "Fin");
    EXPECT_EQ(dialogs().current_timeline(), "Fin");
    tree.tick();
    EXPECT_EQ(tree.root()->get_child_count(), 0u);
    EXPECT_EQ(heard, (Strings{"quit"}));
}

TEST_F(DialogNodeTest, NodeFreedWithItsParentStopsEmitting) {
    timeline("Lent", R"({"events": [{"type": "emit", "string": "un"}, {"type": "wait", "seconds": 0.2},
                                     {"type": "emit", "string": "deux"}]})");
    Node* talker = tree.root()->make_child<Node>("Talker");
    // A NodeRef turns false when its node is freed, so the node's end can be checked without
    // reading a dangling pointer.
    NodeRef dialog(start("Lent", talker));
    tree.tick();
    EXPECT_EQ(heard, (Strings{"un"}));
    talker->queue_free();
    // The wait lasts 0.2 s, or 12 ticks, so 60 ticks leave ample time for "deux" to be heard if
    // the dialog had outlived its parent.
    tree.step(60);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(heard, (Strings{"un"}));
}

TEST_F(DialogNodeTest, RunsWhilePausedAndNothingElseDoes) {
    timeline("Pause", R"({"events": [{"type": "text", "text": "Une ligne assez longue pour se dévoiler."},
                                      {"type": "wait", "seconds": 0.25}, {"type": "emit", "string": "fini"}]})");
    Node* other = tree.root()->make_child<Node>("Other");
    int other_ticks = 0;
    other->set_process(true);
    // A pausable node's wait never fires while the tree is paused.
    other->wait_frames(1, [&] { ++other_ticks; });
    tree.set_pause(true);
    // The dialog is started after the pause, so its first event, the reveal and the later wait all
    // have to run in a paused tree.
    DialogNode* d = start("Pause");
    tree.step(3);
    EXPECT_GT(d->box()->revealed_letters(), 0u);
    EXPECT_LT(d->box()->revealed_letters(), d->box()->total_letters());
    // Two seconds is enough to show the whole line, yet nothing is emitted: a text waits for a
    // press, however long it has been on screen.
    tree.step(120);
    EXPECT_TRUE(d->box()->is_revealed());
    EXPECT_TRUE(heard.empty());
    press("action");
    EXPECT_EQ(d->runner().state(), State::Waiting);
    EXPECT_FALSE(d->box()->is_visible());
    // 0.25 s is 15 ticks, and 16 leave one to spare.
    tree.step(16);
    EXPECT_EQ(heard, (Strings{"fini"}));
    EXPECT_EQ(other_ticks, 0);
    EXPECT_TRUE(tree.is_paused());
}

TEST_F(DialogNodeTest, LeadingVariableChangesRunInsideStart) {
    timeline("Debut", R"({"events": [
      {"type": "set", "var": "Mecanique/DialogueEnCours", "value": "1"},
      {"type": "add", "var": "Compteur", "value": 2},
      {"type": "emit", "string": "e"},
      {"type": "set", "var": "Plus_tard", "value": 1}]})");
    // The starting value makes the addition visible: 5 + 2 gives the 7 expected below.
    dialogs().set_variable("Compteur", 5);
    auto node = dialogs().start("Debut");
    // The node is not in the tree and no tick has run, so these values can only come from start()
    // itself. It stops at the first event that is not a variable change, here the emit, which
    // leaves "Plus_tard" unset until the tick.
    EXPECT_EQ(dialogs().get_variable("Mecanique/DialogueEnCours"), Value("1"));
    EXPECT_EQ(dialogs().get_variable("Compteur"), Value(7));
    EXPECT_FALSE(dialogs().has_variable("Plus_tard"));
    EXPECT_EQ(dialogs().current_timeline(), "Debut");

    // The same holds for a switch of a running dialog.
    node->connect(DialogNode::kStringSignal, Callable([this](const Args& a) { heard.push_back(a[0].as_string()); }));
    tree.root()->add_child(std::move(node));
    tree.tick();
    EXPECT_TRUE(dialogs().has_variable("Plus_tard"));
    dialogs().set_variable("Mecanique/DialogueEnCours", "0");
    timeline("Autre", R"({"events": [{"type": "set", "var": "Mecanique/DialogueEnCours", "value": "1"},
                                      {"type": "text", "text": "..."}]})");
    dialogs().change_timeline("Autre");  // no dialog runs: only the current timeline changes
    EXPECT_EQ(dialogs().current_timeline(), "Autre");
    EXPECT_EQ(dialogs().get_variable("Mecanique/DialogueEnCours"), Value("0"));
    // An empty name stands for the timeline chosen by the change_timeline call above. Its leading
    // "set" runs at once, which turns the "0" into "1" without a tick.
    DialogNode* d = start("");  // the current timeline
    EXPECT_EQ(d->timeline_name(), "Autre");
    EXPECT_EQ(dialogs().get_variable("Mecanique/DialogueEnCours"), Value("1"));
}

TEST_F(DialogNodeTest, JumpToAnotherTimelineAndSceneChange) {
    std::vector<std::string> loaded;
    // Stands in for loading from disk: it notes the name asked for and returns an empty node, so
    // no scene file is needed.
    tree.scene_loader = [&](const std::string& name, std::string*) {
        loaded.push_back(name);
        return std::make_unique<Node>("Next");
    };
    timeline("B", R"({"events": [{"type": "set", "var": "Dans_B", "value": 1},
                                  {"type": "scene", "scene": "World/Limbes"},
                                  {"type": "emit", "string": "b"}]})");
    timeline("A", R"({"events": [{"type": "emit", "string": "a"}, {"type": "jump", "timeline": "B"},
                                  {"type": "emit", "string": "jamais"}]})");
    Node* level = tree.set_current_scene(std::make_unique<Node>("Level"));
    // The dialog hangs under the level, so it is destroyed when the scene is replaced. A raw
    // pointer could not be tested after that.
    NodeRef dialog(start("A", level));
    tree.tick();
    // One tick covers the jump and everything in B. The scene change waits until the dialog has
    // finished running, or "b" would be lost with the old level. "jamais" stays unheard because a
    // jump does not come back.
    EXPECT_EQ(heard, (Strings{"a", "b"})) << "the timeline goes on after asking for the scene";
    EXPECT_EQ(dialogs().get_variable("Dans_B"), Value(1));
    EXPECT_EQ(loaded, (Strings{"World/Limbes"}));
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_EQ(tree.current_scene()->get_name(), "Next");
    EXPECT_FALSE(dialog) << "the dialog went with the old scene";
}

TEST_F(DialogNodeTest, MissingOrBrokenTimelinePrintsOneLineAndEnds) {
    timeline("Casse", R"({"events": [{"type": "emitt", "string": "x"}]})");
    // Three ways to fail: a name with no file, a file with an unknown event type, and a name that
    // steps out of the timelines folder.
    for (const char* name : {"Introuvable", "Casse", "../Fin"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        Strings ended;
        auto node = dialogs().start(name);
        node->connect(DialogNode::kEndSignal, Callable([&](const Args& a) { ended.push_back(a[0].as_string()); }));
        node->connect(DialogNode::kStringSignal,
                      Callable([this](const Args& a) { heard.push_back(a[0].as_string()); }));
        NodeRef d(tree.root()->add_child(std::move(node)));
        tree.tick();
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(name));
        EXPECT_TRUE(heard.empty());
        // The end signal is sent even though nothing could run, with the requested name as its
        // first argument, so a listener waiting for the end of the dialog is not left hanging.
        EXPECT_EQ(ended, (Strings{name}));
        EXPECT_FALSE(d);
    }
}

TEST_F(DialogNodeTest, AJumpLoopIsCutWithOneLine) {
    // No event in this loop waits for time or input, so without a limit on jumps the tick would
    // never return.
    timeline("Boucle",
             R"({"events": [{"type": "set", "var": "n", "value": 1}, {"type": "jump", "timeline": "Boucle"}]})");
    LogCapture log;
    NodeRef d(start("Boucle"));
    tree.tick();
    EXPECT_EQ(log.count("jump loop"), 1u);
    EXPECT_FALSE(d);
}

TEST_F(DialogNodeTest, ListenerThatFreesTheTalkerAtOnceIsSafe) {
    timeline("Adieu", R"({"events": [{"type": "text", "text": "Salut"}, {"type": "emit", "string": "quit"},
                                      {"type": "emit", "string": "jamais"}]})");
    Node* talker = tree.root()->make_child<Node>("Talker");
    auto node = dialogs().start("Adieu");
    DialogNode* d = node.get();
    node->connect(DialogNode::kStringSignal, Callable([&](const Args& a) {
                      heard.push_back(a[0].as_string());
                      // reset() destroys the subtree on the spot, whereas queue_free would leave
                      // it alive until later. The emit therefore returns into a dialog that no
                      // longer exists and must not touch its members or go on to "jamais".
                      tree.root()->remove_child(talker).reset();  // the talker and its dialog die inside the emit
                  }));
    talker->add_child(std::move(node));
    tree.tick();
    // `d` is dangling once this call returns, so the checks below use only `heard` and the tree.
    next(d);
    EXPECT_EQ(heard, (Strings{"quit"}));
    tree.step(2);
}

TEST_F(DialogNodeTest, ChoicesByTouchAndHiddenOptions) {
    timeline("Tactile", R"({"events": [{"type": "choice", "text": "Où ?", "options": [
      {"label": "Gauche", "emit": "g"},
      {"label": "Cachée", "emit": "c", "if": {"var": "Cle", "op": "set"}},
      {"label": "{Nom_Joueur} à droite", "emit": "d"}]}]})");
    // Set before the dialog starts, so the label already shows the name when the choice appears.
    // "Cle" is left unset, which hides the second option.
    dialogs().set_variable("Nom_Joueur", "BO");
    DialogNode* d = start("Tactile");
    tree.tick();
    DialogBox* box = d->box();
    ASSERT_EQ(box->choices(), (Strings{"Gauche", "BO à droite"}));
    box->reveal_all();
    // Row 1 is the second option shown but the third in the JSON: the touch must emit "d", not the
    // hidden option's "c".
    Rect2 r = box->choice_rect(1);
    tree.push_event(InputEvent::touch(0, r.position - Vector2(0, 40), true));  // above the choices: ignored
    tree.tick();
    EXPECT_TRUE(heard.empty());
    tree.push_event(InputEvent::touch(0, r.center(), true));
    tree.tick();
    EXPECT_EQ(heard, (Strings{"d"}));
}

// An index past the options shown (the place of a hidden option, a selection left over from a
// longer list) picks nothing: nothing is emitted and the dialog still waits for a real choice.
TEST_F(DialogNodeTest, AChoicePastTheShownOptionsIsIgnored) {
    timeline("Choix", R"({"events": [{"type": "choice", "text": "Alors ?", "options": [
      {"label": "Oui", "emit": "oui"},
      {"label": "Cachée", "emit": "cachee", "if": {"var": "Cle", "op": "set"}},
      {"label": "Non", "emit": "non"}]}]})");
    DialogNode* d = start("Choix");
    tree.tick();
    DialogBox* box = d->box();
    box->reveal_all();
    ASSERT_EQ(d->runner().choices(), (Strings{"Oui", "Non"}));
    // With two options shown, 2 is the first index out of range, and it is also where "Non" stands
    // in the JSON. Accepting it would mean that hidden options were being counted.
    for (int index : {2, 3, 1000, -1}) {
        d->choose(index);
        EXPECT_TRUE(heard.empty()) << index;
        EXPECT_EQ(d->runner().state(), State::Choice) << index;
    }
    box->set_choices({"Oui", "Cachée", "Non"});  // a stale list on the box
    // Moves the box's selection to row 2, which exists in its stale list but not among the
    // runner's two options, so accept() has nothing valid to pick.
    box->move_selection(2);
    d->accept();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(d->runner().state(), State::Choice);
    // Index 1 counts only the options shown, so it means "Non". It also proves that the refused
    // picks left the dialog usable.
    d->choose(1);
    EXPECT_EQ(heard, (Strings{"non"}));
}

TEST_F(DialogNodeTest, UpAndDownWrapAndActionRevealsBeforeGoingOn) {
    timeline("Nav", R"({"events": [{"type": "text", "text": "Une phrase qui prend son temps."},
      {"type": "choice", "options": [{"label": "1", "emit": "1"}, {"label": "2", "emit": "2"}, {"label": "3", "emit": "3"}]}]})");
    DialogNode* d = start("Nav");
    tree.tick();
    DialogBox* box = d->box();
    EXPECT_FALSE(box->is_revealed());
    EXPECT_FALSE(box->continue_mark_shown());
    press("jump");
    EXPECT_TRUE(box->is_revealed()) << "the first press shows the whole line";
    EXPECT_EQ(d->runner().state(), State::Text);
    EXPECT_TRUE(box->continue_mark_shown());
    press("jump");
    ASSERT_EQ(d->runner().state(), State::Choice);
    EXPECT_EQ(box->line().text, "Une phrase qui prend son temps.") << "a choice without text keeps the line";
    EXPECT_FALSE(box->continue_mark_shown());
    // From row 0, up wraps to 2; the two downs then go through 0 to 1, which is the option that
    // emits "2".
    press("up");
    EXPECT_EQ(box->selected(), 2);
    press("down");
    press("down");
    EXPECT_EQ(box->selected(), 1);
    // A single press picks here, because the line kept from the text event is already fully shown.
    press("action");
    EXPECT_EQ(heard, (Strings{"2"}));
}

}  // namespace
