// Placement: anchors and margins against the parent, minimum sizes, containers, scene files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/scene/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "ui_fixture.h"

using namespace mir;
using namespace mir::test;

namespace {

Rect2 R(double x, double y, double w, double h) { return {x, y, w, h}; }

// Each part is compared on its own, so a failure names the control and the number that is off.
// Rects are read in the parent's space, and the comparison is exact, with no tolerance for
// rounding.
void expect_rect(const Control* c, Rect2 want) {
    Rect2 r = c->get_rect();
    EXPECT_EQ(r.position.x, want.position.x) << c->get_name();
    EXPECT_EQ(r.position.y, want.position.y) << c->get_name();
    EXPECT_EQ(r.size.x, want.size.x) << c->get_name();
    EXPECT_EQ(r.size.y, want.size.y) << c->get_name();
}

TEST_F(UiFixture, AnchorsFollowTheParentAndPresetsPlaceTheControl) {
    auto* panel = tree.root()->make_child<Panel>("Panel");
    // The wide preset makes the panel 640 by 360, and the expected places of its children below
    // are worked out from those two numbers.
    panel->set_anchors_and_margins_preset(LayoutPreset::Wide);
    expect_rect(panel, R(0, 0, 640, 360));

    auto* box = panel->make_child<Control>("Box");
    box->set_size({100, 40});
    // The preset works from the size the control has at that moment, so set_size must come first.
    // Centred: (640 - 100) / 2 = 270 and (360 - 40) / 2 = 160.
    box->set_anchors_and_margins_preset(LayoutPreset::Center);
    expect_rect(box, R(270, 160, 100, 40));
    auto* corner = panel->make_child<Control>("Corner");
    corner->set_size({50, 20});
    // The control's own size is taken off the far corner: 640 - 50 = 590 and 360 - 20 = 340.
    corner->set_anchors_and_margins_preset(LayoutPreset::BottomRight);
    expect_rect(corner, R(590, 340, 50, 20));

    // The parent shrinks: anchored children follow, the set_position keeps anchors.
    panel->set_anchors_preset(LayoutPreset::TopLeft, true);
    // With the anchors at the top left, the right and bottom margins are the panel's far edges, so
    // the next two lines make it 320 by 180. The children are not touched: the box moves to 160 -
    // 50 = 110 and 90 - 20 = 70, the corner to 320 - 50 = 270 and 180 - 20 = 160.
    panel->set_margin(Side::Right, 320);
    panel->set_margin(Side::Bottom, 180);
    expect_rect(box, R(110, 70, 100, 40));
    expect_rect(corner, R(270, 160, 50, 20));
    // The move is made through the margins: the left anchor still points at the panel's right
    // edge, 320, so a left side at 0 needs a margin of -320.
    corner->set_position({0, 0});
    EXPECT_EQ(corner->get_anchor(Side::Left), 1.0);
    expect_rect(corner, R(0, 0, 50, 20));

    // set_anchor keeps the side in place unless asked to keep the margin.
    auto* bar = panel->make_child<Control>("Bar");
    bar->set_rect({{10, 10}, {100, 10}});
    // The right side stays at 110 while its anchor goes to the panel's right edge, 320, which
    // leaves a margin of 110 - 320 = -210. When the panel grows to 420, that side reads 420 - 210
    // = 210, so the bar is 200 wide from its left side at 10.
    bar->set_anchor(Side::Right, 1.0);
    expect_rect(bar, R(10, 10, 100, 10));
    panel->set_margin(Side::Right, 420);
    expect_rect(bar, R(10, 10, 200, 10));
}

TEST_F(UiFixture, SizeNeverReadsBelowTheMinimum) {
    auto* c = tree.root()->make_child<Control>();
    c->set_size({10, 10});
    c->set_custom_minimum_size({30, 5});
    // The minimum acts on each axis alone: the width rises from 10 to 30, the height of 10 is
    // already above 5 and stays.
    EXPECT_EQ(c->get_size(), (Vector2{30, 10}));
    auto* tb = tree.root()->make_child<TextureButton>();
    // No size was set on this button, so the 12 by 8 read next comes from its texture alone.
    tb->texture_normal.set(TexturePtr(Texture::make(12, 8)));
    EXPECT_EQ(tb->get_size(), (Vector2{12, 8}));
    // Expanding takes the texture out of the minimum. The size drops back to zero, which shows
    // that the larger size was read from the minimum and not stored in the control.
    tb->expand = true;
    EXPECT_EQ(tb->get_size(), (Vector2{0, 0}));
}

// A control whose minimum is a number the test picks, so that the expected places follow from
// plain sums and not from the metrics of a font.
struct Sized : Control {
    using Control::Control;
    Vector2 min;
    Vector2 get_minimum_size() const override { return min; }
};

// Children stack in the order of these calls, since a box places them by their order in the
// parent. The parent owns the control and the returned pointer only borrows it; it dangles once
// the control is freed.
Sized* sized(Node* parent, const std::string& name, Vector2 min, int hflags = SizeFlags::Fill,
             int vflags = SizeFlags::Fill) {
    auto* s = parent->make_child<Sized>(name);
    s->min = min;
    s->size_flags_horizontal = hflags;
    s->size_flags_vertical = vflags;
    return s;
}

TEST_F(UiFixture, BoxesStackChildrenAndShareSpareRoom) {
    auto* v = tree.root()->make_child<VBoxContainer>("V");
    v->separation = 2;
    auto* a = sized(v, "A", {50, 10});
    auto* b = sized(v, "B", {20, 20}, SizeFlags::ShrinkCenter);
    auto* hidden = sized(v, "Hidden", {99, 99});
    hidden->hide();
    auto* c = sized(v, "C", {30, 10}, SizeFlags::ShrinkEnd);
    // Height: 10 + 20 + 10 plus two gaps of 2 makes 44. Width: the widest child, 50. The hidden
    // child adds neither its 99 nor a gap.
    EXPECT_EQ(v->get_combined_minimum_size(), (Vector2{50, 44}));
    v->set_rect({{10, 20}, {100, 60}});
    ui().layout();
    // Places are relative to the box, so its own position (10, 20) does not appear. B is centred
    // at (100 - 20) / 2 = 40, below A and one gap: 10 + 2 = 12. C ends at the right edge: 100 - 30
    // = 70, at 12 + 20 + 2 = 34.
    expect_rect(a, R(0, 0, 100, 10));
    expect_rect(b, R(40, 12, 20, 20));
    expect_rect(c, R(70, 34, 30, 10));

    v->alignment = 1;  // centre the group in the spare 16 pixels
    b->set_pivot_offset({10, 10});
    b->set_scale({1, 1.1});  // a hover animation: the box keeps it
    ui().layout();
    // The group needs 44 of the 60 pixels, and half of the 16 left over puts the first child at 8.
    expect_rect(a, R(0, 8, 100, 10));
    EXPECT_EQ(b->get_scale(), (Vector2{1, 1.1}));

    // Expanding children share by ratio; one whose share is below its minimum keeps it.
    auto* h = tree.root()->make_child<HBoxContainer>("H");
    h->separation = 0;
    auto* x = sized(h, "X", {10, 5}, SizeFlags::Fill | SizeFlags::Expand);
    auto* y = sized(h, "Y", {10, 5}, SizeFlags::Fill | SizeFlags::Expand);
    y->size_flags_stretch_ratio = 3;
    auto* z = sized(h, "Z", {70, 5}, SizeFlags::Fill | SizeFlags::Expand);
    h->set_rect({{0, 0}, {200, 5}});
    ui().layout();
    // The ratios are 1, 3 and 1, so a fifth of 200 is 40. That is below Z's minimum, so Z keeps 70
    // and leaves the sharing. The other 130 split by 1 to 3 into 32.5 and 97.5; edges fall on
    // whole pixels, so X gets 32 and Y takes the 98 up to Z, leaving no hole.
    expect_rect(x, R(0, 0, 32, 5));
    expect_rect(y, R(32, 0, 98, 5));
    expect_rect(z, R(130, 0, 70, 5));
}

TEST_F(UiFixture, CenterAndGridContainers) {
    auto* cc = tree.root()->make_child<CenterContainer>("C");
    auto* inner = sized(cc, "Inner", {40, 20});
    cc->set_anchors_and_margins_preset(LayoutPreset::Wide);
    ui().layout();
    // The child keeps its minimum size and is centred in the screen: (640 - 40) / 2 = 300 and (360
    // - 20) / 2 = 170.
    expect_rect(inner, R(300, 170, 40, 20));

    auto* g = tree.root()->make_child<GridContainer>("G");
    g->columns = 2;
    g->hseparation = 1;
    g->vseparation = 2;
    sized(g, "A", {10, 10});
    sized(g, "B", {30, 5});
    auto* c = sized(g, "C", {20, 8});
    // A and B fill the first row, C starts the second. The columns are 20 (from C) and 30 wide,
    // with a gap of 1: 51. The rows are 10 (from A) and 8 high, with a gap of 2: 20.
    EXPECT_EQ(g->get_combined_minimum_size(), (Vector2{51, 20}));
    ui().layout();
    expect_rect(c, R(0, 12, 20, 8));
    // B starts after the first column and its gap, 20 + 1 = 21, and is stretched from its minimum
    // height of 5 to the 10 of its row.
    expect_rect(g->get_node_as<Control>("B"), R(21, 0, 30, 10));
}

TEST_F(UiFixture, ResizedIsEmittedWhenTheSizeChanges) {
    auto* v = tree.root()->make_child<VBoxContainer>("V");
    auto* a = sized(v, "A", {10, 10});
    record(a, "A", {"resized"});
    tree.tick();
    EXPECT_TRUE(log.empty()) << "the first pass only records the size";
    // Widening the box stretches A from 10 to 50. The second tick changes nothing and must stay
    // silent, so the log holds one entry.
    v->set_size({50, 10});
    tree.tick();
    tree.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"A:resized"}));
}

// Controls that come and go between layouts (the service keeps its list of controls between
// ticks): each tick lays out exactly the controls in the tree at its draw phase.
TEST_F(UiFixture, LayoutSeesControlsAddedAndRemovedWithinATick) {
    // Runs one step from inside a tick, during process and so ahead of that tick's layout. The
    // step is dropped after its run, so later ticks do not repeat it.
    struct Script : Node {
        std::function<void()> step;
        void process(double) override {
            if (step) step();
            step = nullptr;
        }
    };
    auto* script = tree.root()->make_child<Script>();
    script->set_process(true);
    auto* v = tree.root()->make_child<VBoxContainer>("V");
    v->separation = 0;
    auto* a = sized(v, "A", {10, 10});
    record(a, "A", {"resized"});
    tree.tick();
    expect_rect(a, R(0, 0, 10, 10));

    // Added, then a sibling freed, then a short-lived one added and freed, in one tick.
    Sized* b = nullptr;
    Sized* y = nullptr;
    script->step = [&] {
        b = sized(v, "B", {10, 5});
        v->set_size({40, 15});
        auto* w = tree.root()->make_child<VBoxContainer>("W");  // lays out its own child
        w->set_size({30, 8});
        y = sized(w, "Y", {10, 4});
        auto* gone = sized(v, "Gone", {10, 100});
        // remove_child hands the node over to the caller and reset destroys it at once, before the
        // layout of this tick. A list of controls gathered earlier would still point at it.
        v->remove_child(gone).reset();
    };
    tree.tick();
    expect_rect(a, R(0, 0, 40, 10));
    expect_rect(b, R(0, 10, 40, 5));
    expect_rect(y, R(0, 0, 30, 4));
    // A went from 10 to 40 wide in this tick, one change and one signal, however many controls
    // came and went around it.
    EXPECT_EQ(log, (std::vector<std::string>{"A:resized"}));

    script->step = [&] {
        v->remove_child(a).reset();
        auto* h = tree.root()->make_child<HBoxContainer>("H");
        sized(h, "X", {7, 3});
        // Unlike A, which is destroyed on the spot, H is only queued here and is gone by the time
        // the tick returns.
        h->queue_free();
    };
    tree.tick();
    expect_rect(b, R(0, 0, 40, 5));
    EXPECT_EQ(tree.root()->find_node("H"), nullptr);
    // One more layout after H has gone: there is no value to check, it only has to get through
    // without touching the freed controls.
    tree.tick();
}

// The kept list changes only when controls come, go or move: plain nodes coming and going keep
// it, while controls entering under a new plain node, moved between boxes or reordered among
// their siblings are laid out in their new places.
TEST_F(UiFixture, TheKeptControlListFollowsControlsWhilePlainNodesComeAndGo) {
    auto* v = tree.root()->make_child<VBoxContainer>("V");
    v->separation = 0;
    auto* a = sized(v, "A", {10, 10});
    auto* b = sized(v, "B", {10, 5});
    tree.tick();
    expect_rect(b, R(0, 10, 10, 5));

    tree.root()->make_child<Node>("Plain")->queue_free();  // no control: the list is kept
    // The new width shows that a kept list still gets a full layout: A must follow from 10 to 20.
    v->set_size({20, 15});
    tree.tick();
    expect_rect(a, R(0, 0, 20, 10));

    auto* holder = tree.root()->make_child<Node>("Holder");
    auto* w = holder->make_child<VBoxContainer>("W");
    w->separation = 0;
    w->set_size({30, 8});
    auto* x = sized(w, "X", {5, 4});
    tree.tick();
    expect_rect(x, R(0, 0, 30, 4));

    // The pointer returned by remove_child goes straight into add_child, so it is the same node
    // that moves and `a` stays valid. A lands behind X, at y 4, and takes W's width of 30.
    w->add_child(v->remove_child(a));  // moved to another box
    // B is alone in V by now, so this asks for the index it already has.
    v->move_child(b, 0);
    tree.tick();
    expect_rect(a, R(0, 4, 30, 10));
    expect_rect(b, R(0, 0, 20, 5));

    w->move_child(a, 0);  // reordered among its siblings
    tree.tick();
    expect_rect(a, R(0, 0, 30, 10));
    expect_rect(x, R(0, 10, 30, 4));
}

TEST_F(UiFixture, ScenesBuildMenusWithPropertiesAndConnections) {
    // The scene mixes plain values with ones that need care: a focus path relative to the button
    // itself, a value of 25 above the maximum of 10, a texture that is not there, and a connection
    // that carries its own argument.
    const char* json = R"({
      "root": {"type": "Control", "name": "Menu",
        "properties": {"anchor_right": 1, "anchor_bottom": 1},
        "children": [
          {"type": "VBoxContainer", "name": "List",
           "properties": {"rect_position": [20, 30], "rect_min_size": [120, 0], "separation": 6},
           "children": [
             {"type": "Button", "name": "Play", "properties": {"text": "JOUER", "action_mode": 0,
                                                               "focus_neighbour_top": "../Quit"}},
             {"type": "Button", "name": "Quit", "properties": {"text": "QUITTER", "disabled": true}},
             {"type": "CheckButton", "name": "Pad", "properties": {"pressed": true}},
             {"type": "TextureButton", "name": "Icon", "properties": {"texture_normal": "sprites/none.png"}},
             {"type": "ProgressBar", "name": "Bar", "properties": {"max_value": 10, "value": 25}},
             {"type": "Label", "name": "Caption", "properties": {"text": "Ça va", "align": 1}}
           ]},
          {"type": "TouchScreenButton", "name": "Jump", "properties": {"action": "ui_accept",
                                                                        "shape_rect": [0, 0, 40, 40]}}
        ]},
      "connections": [{"from": "List/Play", "signal": "pressed", "to": "List/Quit", "method": "set_disabled",
                       "binds": [false]}]
    })";
    LogCapture cap;  // the missing texture prints a line
    std::string err;
    auto scene = SceneLibrary::get().instance_from_text(json, "Test/Menu", &err);
    // Stops the test here, as the scene is handed to the tree and used through raw pointers below.
    ASSERT_TRUE(scene) << err;
    Node* menu = tree.root()->add_child(std::move(scene));
    auto* play = menu->get_node_as<Button>("List/Play");
    auto* quit = menu->get_node_as<Button>("List/Quit");
    ASSERT_TRUE(play && quit);
    EXPECT_EQ(play->text, "JOUER");
    EXPECT_EQ(play->action_mode, BaseButton::ActionMode::Press);
    EXPECT_TRUE(quit->is_disabled());
    EXPECT_TRUE(menu->get_node_as<CheckButton>("List/Pad")->is_pressed());
    // The value is held to the range: 25 is cut to the maximum, 10.
    EXPECT_EQ(menu->get_node_as<ProgressBar>("List/Bar")->get_value(), 10);
    // The path reads back as written even though no texture was found for it.
    EXPECT_EQ(menu->get_node("List/Icon")->get("texture_normal").as_string(), "sprites/none.png");
    EXPECT_EQ(menu->get_node_as<Control>("List")->get_position(), (Vector2{20, 30}));

    play->grab_focus();
    // Quit stands below Play in the list, so moving up reaches it only through the neighbour path
    // set in the scene.
    tap("ui_up");
    EXPECT_TRUE(quit->has_focus()) << "disabled buttons can hold the focus";
    // The accept key goes to the focused control, so the focus has to return from Quit to Play
    // before the tap.
    play->grab_focus();
    tap("ui_accept");
    EXPECT_FALSE(quit->is_disabled()) << "the scene's connection ran with its bind";
    ui().layout();
    EXPECT_GT(quit->get_position().y, play->get_position().y + play->get_size().y);
}

}  // namespace

namespace {

TEST_F(UiFixture, LabelsSizeToTheirTextWrapAndReveal) {
    auto* l = tree.root()->make_child<Label>("L");
    l->set_text("un deux trois quatre");
    Vector2 one = l->get_size();
    EXPECT_GT(one.x, 0);
    EXPECT_EQ(l->get_line_count(), 1);

    l->autowrap = true;
    // Half the width cannot hold the text on one line. It is rounded down to a whole pixel, and
    // the number of lines is only bounded from below because it depends on the font.
    l->set_size({std::floor(one.x / 2), 0});
    EXPECT_GE(l->get_line_count(), 2);
    EXPECT_EQ(l->get_size().x, std::floor(one.x / 2)) << "wrapping frees the width";
    EXPECT_GT(l->get_size().y, one.y) << "and the height holds every line";

    l->set_percent_visible(0.5);
    // The text has 20 characters, spaces included, so half of it is 10.
    EXPECT_EQ(l->get_visible_characters(), 10);
    EXPECT_DOUBLE_EQ(l->get_percent_visible(), 0.5);
    // Not-a-number fails every comparison, so a plain clamp may let it through to the conversion
    // into a count. The label has to answer -1 instead.
    l->set_percent_visible(std::nan(""));
    EXPECT_EQ(l->get_visible_characters(), -1);

    // The first letter takes two bytes in UTF-8: three bytes in all, two characters.
    l->set_text("Ça");
    EXPECT_EQ(l->get_total_character_count(), 2) << "characters, not bytes";
}

}  // namespace
