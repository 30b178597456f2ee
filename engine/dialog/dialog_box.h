// DialogBox: the dialog's text box in screen space (logical 640 x 360 viewport).
//
// It shows the speaker's name in a tab above the box, an optional portrait at its left, the
// line revealed letter by letter, a blinking "continue" mark once the whole line is out and the
// dialog waits for the player, and the choices below the line with the highlighted one marked.
// All of its logic (reveal, wrapping, highlight, hit tests) works headless; `draw` only paints.
// The DialogNode drives it; it never talks to the runner itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/rect2.h"
#include "engine/dialog/runner.h"
#include "engine/render/text.h"
#include "engine/scene/canvas_item.h"

namespace mir {

class DialogBox : public CanvasItem {
    MIR_CLASS(DialogBox, CanvasItem)
public:
    DialogBox();

    double letters_per_second = 40;

    // A new line: the reveal starts from its first letter, the choices go away.
    void show_line(const DialogLine& line);
    // Choices under the current line; the first one is highlighted.
    void set_choices(const std::vector<std::string>& labels);
    // Hides the box and forgets the line and choices.
    void clear();
    // Whether the dialog waits for "go on" after this line (shows the continue mark).
    void set_waiting_for_continue(bool w) { waiting_ = w; }

    bool has_line() const { return has_line_; }
    const DialogLine& line() const { return line_; }
    // Letters are UTF-8 code points; spaces and line breaks count.
    size_t total_letters() const { return total_; }
    size_t revealed_letters() const;
    bool is_revealed() const { return revealed_letters() >= total_; }
    void reveal_all() { revealed_ = double(total_); }
    // The revealed part of the line, as wrapped lines.
    std::vector<std::string> revealed_lines() const;
    const std::vector<std::string>& wrapped_lines() const { return wrapped_; }
    bool continue_mark_shown() const;

    const std::vector<std::string>& choices() const { return choices_; }
    int selected() const { return selected_; }
    // Moves the highlight, wrapping around the ends.
    void move_selection(int delta);
    // The choice drawn under a screen point, or -1.
    int choice_at(Vector2 screen_pos) const;

    // Layout, in screen pixels.
    Rect2 box_rect() const;
    Rect2 choice_rect(int index) const;

    // The box's font (the default font at kFontSize; a placeholder when no font loads).
    const Font& font() const;

    void internal_process(double dt) override;
    void draw(Canvas& c) override;

    static constexpr double kMargin = 12, kPadding = 10, kLineHeight = 18, kPortraitSize = 56;
    static constexpr int kFontSize = 14;
    static constexpr size_t kMaxLines = 6;  // longer lines are cut with an ellipsis

private:
    void relayout();
    double text_left() const;

    DialogLine line_;
    bool has_line_ = false;
    std::vector<std::string> wrapped_;
    size_t total_ = 0;
    double revealed_ = 0;
    bool waiting_ = false;
    double blink_ = 0;
    std::vector<std::string> choices_;
    int selected_ = 0;
    mutable FontPtr font_;
};

}  // namespace mir
