// Keyboard focus and buttons driven by injected actions: neighbour navigation, accept, toggles
// set from code, and the order in which events reach controls and unhandled_input.
#include <gtest/gtest.h>

#include "engine/input/key_codes.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "ui_fixture.h"

using namespace mir;
using namespace mir::test;

namespace {

// A 2 x 2 grid of buttons TL TR / BL BR at a known place.
struct GridMenu : UiFixture {
    GridContainer* grid = nullptr;
    Button *tl, *tr, *bl, *br;
    void SetUp() override {
        grid = tree.root()->make_child<GridContainer>("Grid");
        grid->columns = 2;
        grid->set_position({100, 100});
        // The grid fills row by row with two columns, so the order of these calls decides which
        // corner each button takes.
        tl = make("TL");
        tr = make("TR");
        bl = make("BL");
        br = make("BR");
        for (Button* b : {tl, tr, bl, br}) b->set_custom_minimum_size({60, 24});
    }
    Button* make(const char* name) {
        auto* b = grid->make_child<Button>(name);
        b->text = name;
        return b;
    }
    // The node names are the same as the strings in the case table.
    Button* by_name(const std::string& n) { return grid->get_node_as<Button>(n); }
};

TEST_F(GridMenu, DirectionsMoveTheFocusToTheNeighbourOnScreen) {
    struct Case {
        const char* from;
        const char* action;
        const char* to;
    };
    // Directions stop at the edges of the grid, so up from TL stays on TL. ui_focus_next follows
    // the order of the buttons instead and wraps from BR to TL.
    const Case cases[] = {
        {"TL", "ui_right", "TR"}, {"TL", "ui_down", "BL"},       {"BR", "ui_up", "TR"},         {"BR", "ui_left", "BL"},
        {"TR", "ui_down", "BR"},  {"BL", "ui_up", "TL"},         {"TL", "ui_up", "TL"},         {"TL", "ui_left", "TL"},
        {"BR", "ui_right", "BR"}, {"TL", "ui_focus_next", "TR"}, {"BR", "ui_focus_next", "TL"},
    };
    for (const Case& c : cases) {
        // Setting the start for every row keeps one case from depending on where the last one left
        // the focus.
        by_name(c.from)->grab_focus();
        tap(c.action);
        // An ASSERT and not an EXPECT, because the next line dereferences the owner.
        ASSERT_NE(ui().focus_owner(), nullptr);
        EXPECT_EQ(ui().focus_owner()->get_name(), c.to) << c.from << " + " << c.action;
    }
}

TEST_F(GridMenu, ExplicitNeighbourPathWinsUnlessItsTargetCannotTakeFocus) {
    // The path is relative to TL, so ".." is the grid. Without it ui_down would go to BL, as the
    // table above shows.
    tl->focus_neighbour[int(Side::Bottom)] = "../BR";
    tl->grab_focus();
    tap("ui_down");
    EXPECT_EQ(ui().focus_owner(), br);

    br->hide();
    tl->grab_focus();
    tap("ui_down");
    EXPECT_EQ(ui().focus_owner(), bl) << "a hidden target falls back to the control below";

    // BR is still hidden and BL now refuses the focus, so both the explicit path and the search on
    // screen come up empty.
    bl->focus_mode = FocusMode::None;
    tl->grab_focus();
    tap("ui_down");
    EXPECT_EQ(ui().focus_owner(), tl) << "nothing focusable below: the focus stays";
}

TEST_F(GridMenu, FocusSignalsLeaveTheOldOwnerFirst) {
    record(tl, "TL", {"focus_entered", "focus_exited"});
    record(tr, "TR", {"focus_entered", "focus_exited"});
    tl->grab_focus();
    tl->grab_focus();  // already the owner: nothing
    tap("ui_right");
    // Three lines for two grabs and a move: the second grab adds nothing, and the old owner hears
    // of its loss before the new one hears of its gain.
    EXPECT_EQ(log, (std::vector<std::string>{"TL:focus_entered", "TL:focus_exited", "TR:focus_entered"}));
    EXPECT_TRUE(tr->has_focus());
    EXPECT_FALSE(tl->has_focus());
}

TEST_F(GridMenu, ControlsTakeEventsBeforeUnhandledInput) {
    // Counts the events that no control has taken.
    auto* probe = tree.root()->make_child<UnhandledProbe>();
    tap("ui_accept");
    EXPECT_EQ(probe->count_action("ui_accept"), 1u) << "no focus: the event goes on";

    tl->grab_focus();
    tap("ui_accept");
    // The focus goes from TL to TR, so the control takes the event. The second tap finds no
    // neighbour and is the one the probe counts.
    tap("ui_right");  // moves: handled
    tap("ui_right");  // nothing further right: goes on
    EXPECT_EQ(probe->count_action("ui_accept"), 1u);
    EXPECT_EQ(probe->count_action("ui_right"), 1u);

    // Keys bound to the actions go the same way.
    tree.push_event(InputEvent::key(Key::Left, true));
    tree.push_event(InputEvent::key(Key::Left, false));
    tree.tick();
    EXPECT_EQ(ui().focus_owner(), tl);
    EXPECT_EQ(probe->count_kind(InputEvent::Kind::Key), 1u) << "only the release goes on";
}

TEST_F(GridMenu, AHiddenOwnerLosesTheFocusAtTheNextKey) {
    record(tl, "TL", {"focus_exited"});
    auto* probe = tree.root()->make_child<UnhandledProbe>();
    tl->grab_focus();
    // Hides the parent and not the owner itself: a control inside a hidden one cannot keep the
    // focus either. The loss is noticed when the next key arrives, and that key then goes on as if
    // there had been no owner.
    grid->hide();
    tap("ui_down");
    EXPECT_EQ(ui().focus_owner(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"TL:focus_exited"}));
    EXPECT_EQ(probe->count_action("ui_down"), 1u);
}

TEST_F(GridMenu, AStickHeldDownMovesOneStepUntilItComesBack) {
    tl->grab_focus();
    for (double v : {0.6, 0.8, 1.0, 0.9}) tree.push_event(InputEvent::joy_axis(JoyAxis::LeftX, v));
    tree.tick();
    EXPECT_EQ(ui().focus_owner(), tr);
    // X returns to rest before Y is pushed, so the second tick holds a single new direction, which
    // takes the focus from TR down to BR.
    tree.push_event(InputEvent::joy_axis(JoyAxis::LeftX, 0.0));
    tree.push_event(InputEvent::joy_axis(JoyAxis::LeftY, 0.9));
    tree.tick();
    EXPECT_EQ(ui().focus_owner(), br);
}

TEST_F(GridMenu, FocusIsRefusedWithoutAFocusMode) {
    bl->focus_mode = FocusMode::None;
    LogCapture cap;
    // The refusal leaves the owner unchanged, here none, and writes one log line.
    bl->grab_focus();
    EXPECT_EQ(ui().focus_owner(), nullptr);
    EXPECT_EQ(cap.lines().size(), 1u);
}

TEST_F(GridMenu, AFreedOwnerLeavesNoFocus) {
    tl->grab_focus();
    // The button is destroyed on the spot, so the owner must read null at once, without waiting
    // for a tick.
    grid->remove_child(tl).reset();
    EXPECT_EQ(ui().focus_owner(), nullptr);
    tap("ui_down");  // must not touch the freed button
}

// ---- buttons and accept ----------------------------------------------------------------------

struct OneButton : UiFixture {
    Button* b = nullptr;
    void SetUp() override {
        b = tree.root()->make_child<Button>("B");
        b->set_rect({{10, 10}, {80, 24}});
        record(b, "B", {"button_down", "pressed", "button_up", "toggled"});
        b->grab_focus();
    }
};

TEST_F(OneButton, AcceptPressesTheFocusedButtonOnReleaseByDefault) {
    // Press and release are sent apart to look at the state in between. By default the action
    // comes on release, with "pressed" just ahead of "button_up".
    press("ui_accept");
    EXPECT_EQ(log, (std::vector<std::string>{"B:button_down"}));
    EXPECT_TRUE(b->is_pressed());
    release("ui_accept");
    EXPECT_EQ(log, (std::vector<std::string>{"B:button_down", "B:pressed", "B:button_up"}));
    EXPECT_FALSE(b->is_pressed());
}

TEST_F(OneButton, PressModeActsOnTheWayDown) {
    // The action moves to the press, and the release adds only "button_up".
    b->action_mode = BaseButton::ActionMode::Press;
    press("ui_accept");
    EXPECT_EQ(log, (std::vector<std::string>{"B:button_down", "B:pressed"}));
    release("ui_accept");
    EXPECT_EQ(log.back(), "B:button_up");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(OneButton, DisabledButtonsIgnoreAcceptButKeepTheFocus) {
    // Disabled after it got the focus: it keeps it, but accept no longer has any effect.
    b->set_disabled(true);
    tap("ui_accept");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(b->has_focus());
}

TEST_F(OneButton, LosingTheFocusMidPressCancelsIt) {
    auto* other = tree.root()->make_child<Button>("Other");
    other->set_rect({{10, 50}, {80, 24}});
    press("ui_accept");
    // Losing the focus ends the press with a "button_up" and no "pressed", so a handler that pairs
    // down with up still gets both. The later release finds no press to finish.
    other->grab_focus();
    EXPECT_EQ(log, (std::vector<std::string>{"B:button_down", "B:button_up"}));
    release("ui_accept");
    EXPECT_EQ(log.size(), 2u) << "the release does not press anything";
}

TEST_F(OneButton, TogglesSetFromCodeRunNoHandlerUnlessAsked) {
    b->toggle_mode = true;
    // Changes the state silently, so the set_pressed(true) that follows finds nothing to change
    // and sends no signal either.
    b->set_pressed_no_signal(true);
    EXPECT_TRUE(b->is_pressed());
    EXPECT_TRUE(log.empty());

    b->set_pressed(true);  // no change: nothing
    b->set_pressed(false);
    EXPECT_EQ(log, (std::vector<std::string>{"B:toggled(False)"}));
    log.clear();

    // By name, as scripts and scenes do.
    b->set("pressed", Value(true));
    EXPECT_EQ(log, (std::vector<std::string>{"B:toggled(True)"}));
    b->call("set_pressed_no_signal", {Value(false)});
    EXPECT_FALSE(b->get("pressed").as_bool());
    log.clear();

    // The button is up at this point, so accept turns it on. The new state is reported before
    // "pressed", and both fall between "button_down" and "button_up".
    tap("ui_accept");
    EXPECT_EQ(log, (std::vector<std::string>{"B:button_down", "B:toggled(True)", "B:pressed", "B:button_up"}));
    EXPECT_TRUE(b->is_pressed());
}

TEST_F(UiFixture, RadioGroupKeepsOneButtonDown) {
    std::vector<Button*> slots;
    for (int i = 0; i < 3; ++i) {
        auto* s = tree.root()->make_child<Button>("K" + std::to_string(i));
        s->toggle_mode = true;
        // Sharing this string is what ties the three buttons together; nothing else links them.
        s->group = "k7";
        s->set_rect({{10.0 + 40 * i, 10}, {30, 20}});
        record(s, s->get_name(), {"toggled"});
        slots.push_back(s);
    }
    slots[0]->set_pressed_no_signal(true);
    slots[1]->grab_focus();
    tap("ui_accept");
    // The button that gives way reports first, then the one that takes over, so a handler never
    // sees two of them down.
    EXPECT_EQ(log, (std::vector<std::string>{"K0:toggled(False)", "K1:toggled(True)"}));
    log.clear();
    // In a group a second accept does not switch the button off, as that would leave none down.
    tap("ui_accept");  // already down: stays down
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(slots[1]->is_pressed());
    EXPECT_FALSE(slots[0]->is_pressed());
    EXPECT_FALSE(slots[2]->is_pressed());
}

TEST_F(OneButton, PausedButtonsTakeNothingUnlessTheyRunWhilePaused) {
    // The button has the focus throughout; only the pause keeps it from acting. With the Process
    // mode the same tap gives the usual three signals: down, pressed and up.
    tree.set_pause(true);
    tap("ui_accept");
    EXPECT_TRUE(log.empty());
    b->set_pause_mode(PauseMode::Process);
    tap("ui_accept");
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
