// The key-remapping panel on the configuration screen: what an assignment keeps and replaces, the
// captions, the events it ignores, the consumed press, and a remapped key across a restart.
#include <gtest/gtest.h>

#include "engine/input/input_map.h"
#include "engine/ui/button.h"
#include "game/Global/bindings.h"
#include "game/UI/Manette/Menu_Configuration_touche.h"
#include "game/common/node_util.h"
#include "screens_fixture.h"

namespace mir::test {
namespace {

// An assignment has two steps: a handler names the action to change, then the next suitable input
// event becomes its binding. The tests look at the result in three places that can differ: the
// live input map, the binding table kept per language in global, and the caption on the panel. The
// map may hold keys and pad buttons together while the table holds only the latest assignment.
class RemapPanelTest : public ScreensTest {
protected:
    game::Menu_Configuration_touche* panel() {
        return tree->current_scene()->get_node_as<game::Menu_Configuration_touche>("Menu_Configuration_touche");
    }
    void open_panel() { open("UI/Menu_Configuration"); }
    // Searches row by row, so a test need not know which row holds the button. The "<absent>"
    // result tells a missing button from one whose caption is "None".
    std::string caption(const std::string& button) {
        for (Node* row : panel()->get_node("Rows")->get_children())
            if (Node* b = row->get_node_or_null(button)) return game::util::caption(b, ".");
        return "<absent>";
    }
    InputMap& map() { return Input::of(*tree).map(); }
    bool has(const std::string& action, const InputEvent& e) { return map().action_has_event(action, e); }
    // Reads the French table only; the English test goes to "ENG" itself.
    Value table(const std::string& action) { return global->key_bindings.get("FR").as_dict().get(action); }
    std::string message() { return game::util::caption(panel(), "Rows/Ligne8/Message"); }
    // Only feeds the event in. The caller has to step the tree between press and release.
    void pad_button(int b, bool down, int device = 0) {
        Input::of(*tree).parse_input_event(InputEvent::joy_button(b, down, device));
    }
};

TEST_F(RemapPanelTest, AKeyKeepsThePadButtonsAndAPadButtonKeepsTheKeys) {
    open_panel();
    EXPECT_EQ(message(), "Clique sur le bouton que tu veux modifier");
    panel()->_on_change_key_button_pressed("jump");
    EXPECT_EQ(message(), "Appuie sur la nouvelle touche, s'il te plaît.");
    tap(Key::X);
    EXPECT_TRUE(has("jump", InputEvent::key(Key::X, true)));
    // Both former keys, Space and L, give way to the single new one, while pad button 0 stays
    // bound.
    EXPECT_FALSE(has("jump", InputEvent::key(Key::Space, true)));
    EXPECT_FALSE(has("jump", InputEvent::key(Key::L, true)));
    EXPECT_TRUE(has("jump", InputEvent::joy_button(0, true, 0)));
    EXPECT_EQ(table("jump"), Value(Array({int64_t(Key::X)})));
    EXPECT_EQ(caption("jump_button"), "X");
    EXPECT_EQ(message(), "Impeccable ! Nouvelle touche assignée !");
    EXPECT_TRUE(panel()->current_action_to_change.empty());

    // Either column starts the wait; a pad button (from any pad) replaces the pad buttons.
    panel()->_on_change_key_button_pressed("jump");
    // The press comes from device 1 but is bound and captioned as device 0, as the checks below
    // show.
    pad_button(3, true, 1);
    step();
    pad_button(3, false, 1);
    step();
    EXPECT_TRUE(has("jump", InputEvent::joy_button(3, true, 0)));
    EXPECT_FALSE(has("jump", InputEvent::joy_button(0, true, 0)));
    EXPECT_TRUE(has("jump", InputEvent::key(Key::X, true)));
    // The table entry is replaced, not extended: X is still bound in the map, yet the table now
    // holds only the pad button's text.
    EXPECT_EQ(table("jump"), Value(Array({"Périphérique 0, Bouton 3"})));
    EXPECT_EQ(caption("jump_button2"), "Périphérique 0, Bouton 3");
    // The confirmation is temporary, and by now the panel shows its opening prompt again.
    seconds(3);
    EXPECT_EQ(message(), "Clique sur le bouton que tu veux modifier");
}

TEST_F(RemapPanelTest, CaptionsComeFromTheLiveBindingsOfTheTablesActions) {
    open_panel();
    EXPECT_EQ(caption("up_button"), "Z");
    EXPECT_EQ(caption("left_item_button"), "V");
    // An action the table lacks keeps the scene's caption until it is first assigned.
    EXPECT_EQ(caption("start_button"), "None");
    // Both actions lose their events, but only "right_item" is in the table, so only its caption
    // is rebuilt from the map and becomes "None".
    map().action_erase_events("right_item");
    map().action_erase_events("start");
    panel()->update_buttons();
    EXPECT_EQ(caption("right_item_button"), "None");
    panel()->_on_change_key_button_pressed("start");
    tap(Key::P);
    EXPECT_EQ(caption("start_button"), "P");
    EXPECT_EQ(table("start"), Value(Array({int64_t(Key::P)})));
    // An empty table refreshes nothing.
    global->key_bindings.set("FR", Dictionary());
    // "up" now has no event at all, so a refresh would show "None". The old "Z" proves that the
    // refresh went by the table and skipped the action.
    map().action_erase_events("up");
    panel()->update_buttons();
    EXPECT_EQ(caption("up_button"), "Z");
}

TEST_F(RemapPanelTest, MouseTouchAndReleasesAssignNothingAndTheLastChoiceCounts) {
    open_panel();
    panel()->_on_change_key_button_pressed("action");
    // A press and not a release, so it is the kind of event that makes the panel ignore it.
    InputEvent click;
    click.kind = InputEvent::Kind::MouseButton;
    click.code = 1;
    click.pressed = true;
    Input::of(*tree).parse_input_event(click);
    Input::of(*tree).parse_input_event(InputEvent::touch(0, {10, 10}, true));
    key(Key::G, false);
    step(2);
    EXPECT_EQ(panel()->current_action_to_change, "action");
    // A second choice simply replaces the first, with no cancelling in between. Escape then goes
    // to "left", and "action" keeps its B.
    panel()->_on_change_key_button_pressed("left");
    tap(Key::Escape);  // any key assigns, Escape too
    EXPECT_TRUE(has("left", InputEvent::key(Key::Escape, true)));
    EXPECT_FALSE(has("left", InputEvent::key(Key::Left, true)));
    EXPECT_TRUE(has("action", InputEvent::key(Key::B, true)));
}

TEST_F(RemapPanelTest, TheAssigningEnterIsConsumedAndStaysAssigned) {
    open_panel();
    auto* jump = dynamic_cast<Button*>(panel()->get_node("Rows/Ligne3/jump_button"));
    ASSERT_NE(jump, nullptr);
    // Focus is essential here: Enter also activates a focused button, so an assigning press that
    // was not consumed would start a new wait at once.
    jump->grab_focus();
    jump->emit_signal("pressed");
    tap(Key::Enter);
    step(2);
    EXPECT_TRUE(panel()->current_action_to_change.empty()) << "no new wait after the assignment";
    EXPECT_TRUE(has("jump", InputEvent::key(Key::Enter, true)));
    EXPECT_EQ(table("jump"), Value(Array({int64_t(Key::Enter)})));
}

TEST_F(RemapPanelTest, ARemappedKeyHoldsAfterSaveAndRestart) {
    open_panel();
    panel()->_on_change_key_button_pressed("up");
    tap(Key::G);
    // The ticks after saving come before the teardown, so the save has time to finish.
    global->Save();
    step(5);
    reset();
    boot();
    // The panel is not opened after the restart, so the binding must have been restored during
    // startup.
    EXPECT_TRUE(has("up", InputEvent::key(Key::G, true)));
    EXPECT_FALSE(has("up", InputEvent::key(Key::Z, true))) << "the old key is gone";
    EXPECT_FALSE(has("up", InputEvent::key(Key::Up, true)));
    EXPECT_TRUE(has("up", InputEvent::joy_button(JoyButton::DPadUp, true, 0))) << "the pad's own binding stays";
}

TEST_F(RemapPanelTest, EnglishMessages) {
    OS::get().set_locale("en_US");
    // The restart makes the game come up in English, so the texts and the table in use are the
    // English ones.
    reset();
    boot();
    open_panel();
    EXPECT_EQ(message(), "Click the button you want to change");
    EXPECT_EQ(caption("jump_label"), "JUMP");
    panel()->_on_change_key_button_pressed("jump");
    EXPECT_EQ(message(), "Please press the new key");
    tap(Key::X);
    EXPECT_EQ(message(), "Perfect! New key assigned !");
    EXPECT_EQ(global->key_bindings.get("ENG").as_dict().get("jump"), Value(Array({int64_t(Key::X)})));
}

}  // namespace
}  // namespace mir::test
