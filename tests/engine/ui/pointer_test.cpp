// Mouse and touch on controls: clicks, capture, hover, which control is hit, what reaches
// unhandled_input.
#include <gtest/gtest.h>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "ui_fixture.h"

using namespace mir;
using namespace mir::test;

namespace {

// The button covers 100 to 180 across and 100 to 130 down, so (140, 115) is its middle, while (10,
// 10) and (300, 300) are off it. The probe shows what the controls left over, and the log keeps
// the order of the button's signals.
struct ClickMenu : UiFixture {
    Button* b = nullptr;
    UnhandledProbe* probe = nullptr;
    void SetUp() override {
        probe = tree.root()->make_child<UnhandledProbe>();
        b = tree.root()->make_child<Button>("B");
        b->set_rect({{100, 100}, {80, 30}});
        record(b, "B", {"button_down", "pressed", "button_up", "focus_entered", "mouse_entered", "mouse_exited"});
    }
};

TEST_F(ClickMenu, AClickFocusesAndPressesTheButton) {
    click({140, 115});
    // The order is part of the check: the focus arrives before button_down, and on the release
    // pressed comes ahead of button_up.
    EXPECT_EQ(log, (std::vector<std::string>{"B:mouse_entered", "B:focus_entered", "B:button_down", "B:pressed",
                                             "B:button_up"}));
    EXPECT_TRUE(b->has_focus());
    EXPECT_EQ(probe->count_kind(InputEvent::Kind::MouseButton), 0u);

    click({10, 10});  // empty screen: the game gets it
    // A click is two events, a press and a release, and both go through when no control is under
    // the pointer.
    EXPECT_EQ(probe->count_kind(InputEvent::Kind::MouseButton), 2u);
    EXPECT_EQ(log.back(), "B:mouse_exited");
}

TEST_F(ClickMenu, ReleasingOffTheButtonCancelsThePress) {
    mouse({140, 115}, true);
    // The press is handled in a tick of its own, so the button is already down when the pointer
    // leaves it.
    tree.tick();
    move({300, 300});
    mouse({300, 300}, false);
    tree.tick();
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:pressed"), 0);
    // Even off the button the release must reach it, or it would stay down.
    EXPECT_EQ(log.back(), "B:button_up");
    EXPECT_EQ(probe->count_kind(InputEvent::Kind::MouseButton), 0u) << "the release went to the pressed button";

    // Back over the button before letting go: it counts.
    log.clear();
    // All four events are queued for one tick and must be handled in their order; what counts is
    // where the release lands.
    mouse({140, 115}, true);
    move({300, 300});
    move({150, 110});
    mouse({150, 110}, false);
    tree.tick();
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:pressed"), 1);
}

TEST_F(ClickMenu, AFirstFingerTouchCountsAsAClickOthersDoNot) {
    touch(1, {140, 115}, true);
    touch(1, {140, 115}, false);
    tree.tick();
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:pressed"), 0);
    // Only finger 0 stands in for the mouse; the same touch by finger 1 pressed nothing above.
    touch(0, {140, 115}, true);
    touch(0, {140, 115}, false);
    tree.tick();
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:pressed"), 1);
}

TEST_F(ClickMenu, TheTopmostControlTakesTheClickAndIgnoreLetsItThrough) {
    auto* cover = tree.root()->make_child<ColorRect>("Cover");  // drawn after the button: on top
    cover->set_rect({{0, 0}, {640, 360}});
    click({140, 115});
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:pressed"), 0);
    EXPECT_EQ(probe->count_kind(InputEvent::Kind::MouseButton), 0u) << "the cover stops it";

    cover->mouse_filter = MouseFilter::Ignore;
    auto* label = tree.root()->make_child<Label>("Caption");  // labels ignore the mouse
    label->set_text("over the button");
    label->set_rect({{100, 100}, {80, 30}});
    click({140, 115});
    // The log is never cleared in this test, so the counts add up: none from the covered click,
    // one here, two after the last.
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:pressed"), 1);

    cover->mouse_filter = MouseFilter::Stop;
    cover->hide();
    click({140, 115});
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:pressed"), 2) << "hidden controls take nothing";
}

TEST_F(UiFixture, HitTestsFollowCanvasLayersAndScale) {
    auto* layer = tree.root()->make_child<CanvasLayer>();
    layer->offset = {200, 0};
    auto* b = layer->make_child<Button>("B");
    b->set_rect({{0, 0}, {40, 20}});
    b->set_scale({2, 2});
    record(b, "B", {"pressed"});
    click({10, 10});   // where the button would be without the layer
    // Back to the button's own space: 270 - 200 = 70, then halved by the scale gives (35, 15),
    // inside its 40 by 20. Without the scale, 70 would miss.
    click({270, 30});  // inside the scaled button (200..280, 0..40)
    EXPECT_EQ(log, (std::vector<std::string>{"B:pressed"}));
    EXPECT_EQ(ui().control_at({270, 30}), b);

    b->set_scale({0, 0});  // shrunk to nothing: no area, no division by zero
    // The button's own corner is asked for, the one point that an area shrunk to nothing could
    // still seem to hold.
    EXPECT_EQ(ui().control_at({200, 0}), nullptr);
    layer->hide();
    // The scale is put back so that the hidden layer alone explains the empty answer; (210, 10)
    // would otherwise be on the button.
    b->set_scale({1, 1});
    EXPECT_EQ(ui().control_at({210, 10}), nullptr);
}

TEST_F(UiFixture, PassFiltersHandTheEventToTheParent) {
    // Counts presses and not releases, so one click adds one, and accepts the event so that it
    // goes no further.
    struct Catcher : Control {
        int got = 0;
        void gui_input(const InputEvent& e) override {
            if (e.kind == InputEvent::Kind::MouseButton && e.pressed) {
                ++got;
                last = e.position;
                accept_event();
            }
        }
        Vector2 last;
    };
    auto* parent = tree.root()->make_child<Catcher>();
    parent->set_rect({{50, 50}, {200, 200}});
    auto* child = parent->make_child<Control>();
    // On screen the child covers 60 to 80 on both axes. The click at (65, 65) is (5, 5) for the
    // child but 65 - 50 = 15 for the parent.
    child->set_rect({{10, 10}, {20, 20}});
    child->mouse_filter = MouseFilter::Pass;
    click({65, 65});
    EXPECT_EQ(parent->got, 1);
    EXPECT_EQ(parent->last, (Vector2{15, 15})) << "positions arrive in the parent's own space";
    // A control that stops the mouse ends the event even though it does nothing with it, so the
    // parent's count stays at 1.
    child->mouse_filter = MouseFilter::Stop;
    click({65, 65});
    EXPECT_EQ(parent->got, 1);
}

}  // namespace
