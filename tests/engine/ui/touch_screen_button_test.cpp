// On-screen touch buttons press and release input actions as fingers (or the mouse) hold them.
#include <gtest/gtest.h>

#include "engine/ui/touch_screen_button.h"
#include "ui_fixture.h"

using namespace mir;
using namespace mir::test;

namespace {

// What an action reads in physics_process, tick by tick.
class ActionProbe : public Node {
public:
    // The argument is the action to watch and not a node name: each probe is called "ActionProbe".
    explicit ActionProbe(std::string a) : Node("ActionProbe"), action(std::move(a)) { set_physics_process(true); }
    void physics_process(double) override {
        // Input is found through the tree, so the probe has to be inside one when this runs.
        Input& in = Input::of(*get_tree());
        just_pressed.push_back(in.is_action_just_pressed(action));
        held.push_back(in.is_action_pressed(action));
        just_released.push_back(in.is_action_just_released(action));
    }
    std::string action;
    // One entry is added per physics step, at the same index in all three lists. back() is the
    // latest step and needs at least one to have run.
    std::vector<bool> just_pressed, held, just_released;
};

// Two buttons of 50 by 50 stand side by side, at 0 to 50 and 60 to 110 across, both 300 to 350
// down, with one probe for each action.
struct Pad : UiFixture {
    TouchScreenButton *left = nullptr, *right = nullptr;
    ActionProbe *pl = nullptr, *pr = nullptr;
    void SetUp() override {
        // The actions are added to the map before a button uses them; a name that is not in the
        // map is reported in the log instead of pressed.
        input.map().add_action("gauche");
        input.map().add_action("droite");
        left = button("Gauche", "gauche", {0, 300});
        right = button("Droite", "droite", {60, 300});
        pl = tree.root()->make_child<ActionProbe>("gauche");
        pr = tree.root()->make_child<ActionProbe>("droite");
    }
    TouchScreenButton* button(const char* name, const char* action, Vector2 at) {
        auto* b = tree.root()->make_child<TouchScreenButton>(name);
        b->action = action;
        b->shape_rect = {0, 0, 50, 50};
        b->set_position(at);
        record(b, name, {"pressed", "released"});
        return b;
    }
};

TEST_F(Pad, AFingerHoldsTheActionFromTheTickItTouches) {
    touch(0, {10, 310}, true);
    tree.tick();
    EXPECT_TRUE(pl->just_pressed.back()) << "pressed in the same tick as the touch";
    EXPECT_TRUE(left->is_pressed());
    // Over further ticks the action stays held but no longer counts as just pressed.
    tree.step(2);
    EXPECT_TRUE(pl->held.back());
    EXPECT_FALSE(pl->just_pressed.back());
    touch(0, {10, 310}, false);
    tree.tick();
    EXPECT_TRUE(pl->just_released.back());
    EXPECT_FALSE(pl->held.back());
    // One signal for each change, however many ticks the finger stayed down.
    EXPECT_EQ(log, (std::vector<std::string>{"Gauche:pressed", "Gauche:released"}));
}

TEST_F(Pad, TwoFingersHoldTwoButtonsAndEachLiftLetsGoOfItsOwn) {
    touch(0, {10, 310}, true);
    touch(1, {70, 310}, true);
    tree.tick();
    EXPECT_TRUE(pl->held.back());
    EXPECT_TRUE(pr->held.back());
    touch(1, {70, 310}, false);
    tree.tick();
    EXPECT_TRUE(pl->held.back());
    EXPECT_FALSE(pr->held.back());
    // The lift is matched by finger number and not by place, as (200, 100) is on neither button.
    touch(0, {200, 100}, false);  // lifted elsewhere: still its finger
    tree.tick();
    EXPECT_FALSE(pl->held.back());
}

TEST_F(Pad, TheMouseCountsAsAFingerAndEventsGoOn) {
    auto* probe = tree.root()->make_child<UnhandledProbe>();
    // The point (80, 320) is on the right button, which covers 60 to 110 across.
    mouse({80, 320}, true);
    tree.tick();
    EXPECT_TRUE(pr->just_pressed.back());
    mouse({80, 320}, false);
    tree.tick();
    EXPECT_FALSE(pr->held.back());
    // Press and release both reach unhandled_input although the button acted on them: unlike the
    // ordinary Button, it does not use them up.
    EXPECT_EQ(probe->count_kind(InputEvent::Kind::MouseButton), 2u);
    mouse({80, 320}, true, 3);  // right button: nothing
    tree.tick();
    EXPECT_FALSE(pr->held.back());
}

TEST_F(Pad, SlidingOnAndOffPressesOnlyWithPassby) {
    // The finger lands beside both buttons, so sliding onto one later is not a touch that began
    // there.
    touch(0, {200, 310}, true);
    tree.push_event(InputEvent::drag(0, {10, 310}, {-190, 0}));
    tree.tick();
    EXPECT_FALSE(left->is_pressed());
    left->passby_press = true;
    // The finger is already over the button when passby is switched on; the next drag, even one of
    // 2 pixels, is enough to press it.
    tree.push_event(InputEvent::drag(0, {12, 310}, {2, 0}));
    tree.tick();
    EXPECT_TRUE(pl->held.back());
    tree.push_event(InputEvent::drag(0, {70, 310}, {58, 0}));  // slides onto the other button
    tree.tick();
    // A button pressed by sliding is let go as soon as the finger slides off it.
    EXPECT_FALSE(pl->held.back());
    EXPECT_FALSE(pr->held.back()) << "the other button is not passby";

    right->passby_press = false;
    touch(1, {70, 310}, true);
    // The drag ends at 70 + 230 = 300 and 310 - 210 = 100, far from the button that the touch
    // began on.
    tree.push_event(InputEvent::drag(1, {300, 100}, {230, -210}));
    tree.tick();
    EXPECT_TRUE(pr->held.back()) << "without passby the button stays down until the lift";
}

TEST_F(Pad, HidingPausingOrRemovingAHeldButtonLetsGoOfItsAction) {
    left->hide();
    touch(0, {10, 310}, true);
    tree.tick();
    EXPECT_FALSE(pl->held.back()) << "hidden buttons take no press";
    // The finger is lifted before the button shows again, so the next touch starts anew.
    touch(0, {10, 310}, false);
    left->show();

    touch(0, {10, 310}, true);
    tree.tick();
    // The finger is still down here: hiding alone has to let go of the action and emit released.
    left->hide();
    tree.step(2);
    EXPECT_FALSE(pl->held.back());
    EXPECT_EQ(log.back(), "Gauche:released");
    touch(0, {10, 310}, false);
    left->show();

    // The lift happens while the game is paused: the button catches up when it runs again.
    touch(0, {10, 310}, true);
    tree.tick();
    tree.set_pause(true);
    touch(0, {10, 310}, false);
    tree.tick();
    tree.set_pause(false);
    tree.step(2);
    EXPECT_FALSE(pl->held.back());
    EXPECT_FALSE(left->is_pressed());

    touch(1, {70, 310}, true);
    tree.tick();
    // Clears the earlier signals, so that an entry found below can only come from the removal.
    log.clear();
    // The button is destroyed while finger 1 still holds it. The action lives in the input and
    // outlasts the button, so it would stay pressed if the button did not let go on its way out.
    // The probe is a separate node and can still read it.
    tree.root()->remove_child(right).reset();
    tree.tick();
    EXPECT_FALSE(pr->held.back());
    EXPECT_TRUE(log.empty()) << "no signal from a button that is going away";
}

TEST_F(UiFixture, AnUnknownActionIsOneLineNotACrash) {
    auto* b = tree.root()->make_child<TouchScreenButton>();
    b->action = "nothing_like_it";
    b->shape_rect = {0, 0, 10, 10};
    LogCapture cap;
    for (int i = 0; i < 3; ++i) {
        // Press, lift, press: the action is wanted more than once, but the log must name it a
        // single time.
        touch(0, {5, 5}, i % 2 == 0);
        tree.tick();
    }
    EXPECT_EQ(cap.count("nothing_like_it"), 1u);
}

}  // namespace
