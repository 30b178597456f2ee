/*
 * Checks the dialog box at three levels: ticking inside a scene tree for what depends on time,
 * standing alone for wrapping, row geometry and selection, and drawn into an image whose pixels
 * are counted. The drawing tests place their sample regions from the box's own rectangles, so they
 * follow its layout apart from small fixed offsets for the tab, the text and the mark. The last
 * test runs a whole dialog through the shared fixture and the tree's renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/dialog/dialog_box.h"
#include "engine/render/image.h"
#include "engine/render/software_canvas.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

namespace {

TEST(DialogBox, RevealsLetterByLetterAtItsRate) {
    SceneTree tree;
    auto* box = tree.root()->make_child<DialogBox>();
    box->letters_per_second = 30;  // half a letter a tick
    box->show_line({"Tonton", "", "Ça va ?"});
    EXPECT_TRUE(box->is_visible());
    // Letters are counted, not bytes: the "Ç" takes two bytes in UTF-8, and both spaces count as
    // letters.
    EXPECT_EQ(box->total_letters(), 7u);
    std::vector<size_t> seen;
    for (int i = 0; i < 16; ++i) {
        tree.tick();
        seen.push_back(box->revealed_letters());
    }
    // The running sum is rounded down: tick 1 reaches 0.5 and shows 0, tick 2 shows 1, tick 14
    // shows all 7, and the two ticks left over stay at 7.
    EXPECT_EQ(seen, (std::vector<size_t>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7}));
    EXPECT_EQ(box->revealed_lines(), (std::vector<std::string>{"Ça va ?"}));

    box->show_line({"", "", "Encore"});
    EXPECT_EQ(box->revealed_letters(), 0u) << "a new line starts over";
    tree.step(2);
    EXPECT_EQ(box->revealed_lines(), (std::vector<std::string>{"E"}));
}

TEST(DialogBox, ContinueMarkBlinksOnceTheLineIsOutAndTheDialogWaits) {
    SceneTree tree;
    auto* box = tree.root()->make_child<DialogBox>();
    box->show_line({"", "", "Oui"});
    // The mark needs both a waiting dialog and a fully shown line, so setting the flag while
    // letters are still hidden shows nothing yet.
    box->set_waiting_for_continue(true);
    EXPECT_FALSE(box->continue_mark_shown());
    box->reveal_all();
    EXPECT_TRUE(box->continue_mark_shown());
    int shown = 0;
    // At 60 ticks a second, 48 ticks span exactly one period, so the count is 24 whatever phase
    // the blink starts in.
    for (int i = 0; i < 48; ++i) {  // one 0.8 s blink period
        tree.tick();
        shown += box->continue_mark_shown();
    }
    EXPECT_EQ(shown, 24);
    box->set_choices({"a", "b"});
    EXPECT_FALSE(box->continue_mark_shown()) << "no mark under choices";
}

TEST(DialogBox, WrapsWithinTheBoxAndKeepsEveryLetter) {
    DialogBox box;
    auto width_of = [&](const std::string& s) { return box.font().string_width(s); };
    std::string text = "Les robots de l'usine portent des puces et des masques, mais la musique les libère tous.";
    box.show_line({"", "", text});
    double width = 640 - 2 * DialogBox::kMargin - 2 * DialogBox::kPadding;
    ASSERT_GT(box.wrapped_lines().size(), 1u);
    std::string joined;
    for (auto& l : box.wrapped_lines()) {
        EXPECT_LE(width_of(l), width) << l;
        // A break swallows the space it falls on, so one space put back between lines has to
        // rebuild the text exactly.
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, text);

    box.show_line({"", "", "Ligne un\nLigne deux"});
    EXPECT_EQ(box.wrapped_lines(), (std::vector<std::string>{"Ligne un", "Ligne deux"}));

    // There is no space to break at, so the word itself has to be split to stay within the width.
    box.show_line({"", "", std::string(200, 'x')});  // one word wider than the box
    for (auto& l : box.wrapped_lines()) EXPECT_LE(width_of(l), width);

    std::string endless;
    for (int i = 0; i < 200; ++i) endless += "mot ";
    box.show_line({"", "", endless});
    EXPECT_EQ(box.wrapped_lines().size(), DialogBox::kMaxLines);
    // Text past the line limit is dropped and the last kept line carries a marker for the cut,
    // which has to fit in the width as well.
    EXPECT_NE(box.wrapped_lines().back().find("\xE2\x80\xA6"), std::string::npos);
    EXPECT_LE(width_of(box.wrapped_lines().back()), width);
}

TEST(DialogBox, ChoiceRowsAreHitWhereTheyAreDrawn) {
    DialogBox box;
    box.show_line({"", "", "Alors ?"});
    box.set_choices({"Oui", "Non", "Peut-être"});
    Rect2 frame = box.box_rect();
    EXPECT_LE(frame.end().y, 360.0);
    EXPECT_GE(frame.position.x, 0.0);
    for (int i = 0; i < 3; ++i) {
        Rect2 r = box.choice_rect(i);
        // end() is the first point past the rectangle, so one pixel is taken off to test the last
        // point inside it.
        EXPECT_TRUE(frame.has_point(r.position) && frame.has_point(r.end() - Vector2(1, 1))) << i;
        EXPECT_EQ(box.choice_at(r.center()), i);
    }
    EXPECT_EQ(box.choice_at(frame.position + Vector2(20, 12)), -1);  // the text area
    EXPECT_EQ(box.choice_at({320, 20}), -1);                         // outside
    // The selection starts at 0 and wraps both ways: 0 - 1 gives 2, the last of three rows, then 2
    // + 4 = 6 comes round to 0.
    box.move_selection(-1);
    EXPECT_EQ(box.selected(), 2);
    box.move_selection(4);
    EXPECT_EQ(box.selected(), 0);
    box.clear();
    EXPECT_FALSE(box.is_visible());
    EXPECT_EQ(box.choice_at(box.choice_rect(0).center()), -1);

    // The fullest box (six lines, ten choices, a speaker tab) stays on screen.
    std::string endless;
    for (int i = 0; i < 200; ++i) endless += "mot ";
    box.show_line({"Tonton", "", endless});
    box.set_choices(std::vector<std::string>(10, "Choix"));
    EXPECT_GE(box.box_rect().position.y - DialogBox::kLineHeight - 2, 0.0);
}

}  // namespace

namespace {

// Pixels of a region that differ from `bg`.
int changed(const Image& img, Rect2 r, Color bg) {
    int n = 0;
    // Bounds are cut to whole pixels and the end is excluded, so a width of 640 visits x from 0 to
    // 639. The region is not clipped here: callers keep it inside the image.
    for (int y = int(r.position.y); y < int(r.end().y); ++y)
        for (int x = int(r.position.x); x < int(r.end().x); ++x) n += img.raw(x, y) != pack_color(bg);
    return n;
}

TEST(DialogBox, DrawsTabLineChoicesAndMark) {
    const Color bg{0, 0, 0, 1};
    // Each call paints a new image filled with `bg`, so nothing from an earlier render is counted
    // again.
    auto render = [&](DialogBox& box) {
        Image img(640, 360);
        img.fill(bg);
        SoftwareCanvas canvas(&img);
        box.draw(canvas);
        return img;
    };
    DialogBox box;
    box.show_line({"Tonton", "", "Salut Mirdolan, ça va ?"});
    box.set_choices({"Oui", "Non"});
    // Drawing changes no state: two renders in a row differ from the background in the same number
    // of pixels.
    EXPECT_EQ(changed(render(box), {0, 0, 640, 360}, bg), changed(render(box), {0, 0, 640, 360}, bg));
    Image hidden_choices = render(box);
    box.reveal_all();
    Image img = render(box);
    if (const char* out = std::getenv("DIALOG_BOX_PNG")) img.save_png(out);
    Rect2 frame = box.box_rect();
    EXPECT_EQ(changed(img, {0, 0, 640, frame.position.y - 24}, bg), 0) << "nothing above the box and its tab";
    Rect2 tab{frame.position.x + 8, frame.position.y - 20, 60, 18};
    EXPECT_GT(changed(img, tab, bg), 100) << "speaker tab";
    Rect2 text{frame.position.x + 20, frame.position.y + 10, 200, 18};
    // The panel colour is sampled from the picture, near the right edge where this short line has
    // no letters, and then serves as the background for the checks inside the box.
    Color panel = unpack_color(img.raw(int(frame.end().x) - 30, int(frame.position.y) + 20));
    EXPECT_GT(changed(img, text, panel), 20) << "letters drawn over the panel";
    Rect2 row0 = box.choice_rect(0), row1 = box.choice_rect(1);
    // Four pixels from the right edge is past the short labels, so this compares the fill of the
    // rows and not their letters. Row 0 is the selected one.
    EXPECT_NE(img.raw(int(row0.end().x) - 4, int(row0.center().y)),
              img.raw(int(row1.end().x) - 4, int(row1.center().y)))
        << "the highlighted row stands out";
    EXPECT_EQ(changed(hidden_choices, row1, panel), 0) << "choices wait for the whole prompt";
    EXPECT_GT(changed(img, row1, panel), 10);

    // The line is already revealed, so removing the choices and setting the waiting flag is all
    // the mark still needs.
    box.set_choices({});
    box.set_waiting_for_continue(true);
    Image with_mark = render(box);
    Rect2 mark{frame.end().x - 24, frame.end().y - 20, 16, 12};
    EXPECT_GT(changed(with_mark, mark, panel), 10) << "continue mark";
    box.clear();
    EXPECT_EQ(changed(render(box), {0, 0, 640, 360}, bg), 0);
}

}  // namespace

#include "dialog_fixture.h"
#include "engine/render/renderer.h"
#include "engine/scene/node2d.h"

namespace {

class DialogBoxFrame : public mir::test::DialogTest {};

// A running dialog added under a moved 2D node is drawn by the tree's renderer in screen space,
// above the world, while the tree is paused.
TEST_F(DialogBoxFrame, DrawnInScreenSpaceByTheRenderer) {
    timeline("Vu", R"({"events": [{"type": "text", "speaker": "Tonton", "text": "On me voit ?"}]})");
    auto* talker = tree.root()->make_child<Node2D>();
    // Far outside the 640x360 view: a box that followed its parent's position would not appear in
    // the frame at all.
    talker->set_position({5000, -3000});
    tree.set_pause(true);
    DialogNode* d = start("Vu", talker);
    tree.step(2);
    d->box()->reveal_all();
    Renderer& r = tree.service<Renderer>();
    r.draw_frame();
    auto list = collect_draw_list(tree);
    bool listed = false;
    for (auto& item : list)
        if (item.item == d->box()) listed = item.layer && item.layer_index == DialogNode::kCanvasLayer;
    EXPECT_TRUE(listed) << "the box is drawn on the dialog's canvas layer";
    Image frame = r.capture();
    Rect2 box = d->box()->box_rect();
    // The filled panel alone should cover more than half of the box's area, so a few stray letters
    // would not pass.
    EXPECT_GT(changed(frame, box, r.clear_color), int(box.size.x * box.size.y) / 2);
    EXPECT_EQ(changed(frame, {0, 0, 640, box.position.y - 24}, r.clear_color), 0);
}

}  // namespace
