// What the widgets draw (software renderer, exact pixels): a small menu against a checked-in
// picture, and a few pixels that must hold whatever the picture (the focus frame, the bar's fill).
#include <gtest/gtest.h>

#include "engine/render/canvas_layer.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "ui_fixture.h"

using namespace mir;
using namespace mir::test;

namespace {

std::string ui_golden(const std::string& name) { return "../../ui/golden/" + name; }

// Builds the same menu before each test: one button with the focus, one disabled, one plain, a
// check button that is on and a bar partly filled. The tests ask the widgets for their screen
// rectangles, because only the panel has a fixed place and the containers lay out the rest.
struct MenuPicture : UiFixture {
    Panel* panel = nullptr;
    Button *play = nullptr, *options = nullptr, *quit = nullptr;
    CheckButton* pad = nullptr;
    ProgressBar* bar = nullptr;
    void SetUp() override {
        auto* hud = tree.root()->make_child<CanvasLayer>();
        panel = hud->make_child<Panel>("Panel");
        panel->set_rect({{200, 60}, {240, 240}});
        auto* center = panel->make_child<CenterContainer>("Center");
        center->set_anchors_and_margins_preset(LayoutPreset::Wide);
        auto* list = center->make_child<VBoxContainer>("List");
        list->set_custom_minimum_size({160, 0});
        auto* title = list->make_child<Label>("Title");
        title->set_text("Mirdolan");
        title->align = 1;
        play = list->make_child<Button>("Play");
        play->text = "Jouer";
        options = list->make_child<Button>("Options");
        options->text = "Options";
        options->set_disabled(true);
        quit = list->make_child<Button>("Quit");
        quit->text = "Quitter";
        pad = list->make_child<CheckButton>("Pad");
        pad->text = "Manette";
        // Sets the state without running any toggled handler.
        pad->set_pressed_no_signal(true);
        bar = list->make_child<ProgressBar>("Bar");
        // The pixel test below relies on this value as a fill of 0.6 of the width, so the two must
        // change together.
        bar->set_value(60);
        play->grab_focus();
        tree.tick();
    }
};

TEST_F(MenuPicture, MatchesTheCheckedInPicture) { EXPECT_TRUE(matches_golden(draw_tree(tree), ui_golden("menu"))); }

TEST_F(MenuPicture, FocusFrameAndBarFillAreWhereTheyBelong) {
    Image img = draw_tree(tree);
    const UiTheme& th = ui_theme();
    Rect2 p = play->get_screen_rect();
    // The frame is sampled on the diagonal from the corner: offsets 1 and 2 lie on it, and offset
    // 4 is past it, on the button's face.
    EXPECT_EQ(img.raw(int(p.position.x) + 1, int(p.position.y) + 1), pack_color(th.focus)) << "focus frame";
    EXPECT_EQ(img.raw(int(p.position.x) + 2, int(p.position.y) + 2), pack_color(th.focus)) << "two pixels wide";
    EXPECT_EQ(img.raw(int(p.position.x) + 4, int(p.position.y) + 4), pack_color(th.button_hover)) << "lit face";
    Rect2 q = quit->get_screen_rect();
    // The same offsets on a button without the focus show the plain face, so the frame belongs to
    // the focus and not to every button.
    EXPECT_EQ(img.raw(int(q.position.x) + 1, int(q.position.y) + 1), pack_color(th.button_normal));
    EXPECT_EQ(img.raw(int(q.position.x) + 4, int(q.position.y) + 4), pack_color(th.button_normal));

    Rect2 b = bar->get_screen_rect();
    int y = int(b.position.y) + 1;
    EXPECT_EQ(img.raw(int(b.position.x) + 1, y), pack_color(th.progress_fg));
    // The fill should end at 0.6 of the width. Sampling one pixel to each side of that edge pins
    // it down without depending on how the edge itself is rounded.
    EXPECT_EQ(img.raw(int(b.position.x + b.size.x * 0.6) - 1, y), pack_color(th.progress_fg));
    EXPECT_EQ(img.raw(int(b.position.x + b.size.x * 0.6) + 1, y), pack_color(th.progress_bg));

    // The rectangles taken earlier are used again, as moving the focus does not move the buttons.
    // The old owner must lose its frame and the new one gain it.
    quit->grab_focus();
    img = draw_tree(tree);
    EXPECT_EQ(img.raw(int(p.position.x) + 1, int(p.position.y) + 1), pack_color(th.button_normal));
    EXPECT_EQ(img.raw(int(q.position.x) + 1, int(q.position.y) + 1), pack_color(th.focus));
}

}  // namespace
