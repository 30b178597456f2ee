/*
 * Holds one dialog line with its choices, lays them out in a fixed 640 x 360 view and paints them.
 * show_line and set_choices change the state, internal_process moves the reveal and blink timers
 * on, and draw paints what the const layout methods return. Those work out their rectangles on
 * each call from line_, wrapped_ and choices_, so drawing and hit tests agree without a stored
 * layout.
 */
#include "engine/dialog/dialog_box.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace mir {

namespace {

constexpr double kViewW = 640, kViewH = 360;
constexpr double kBlinkPeriod = 0.8;
const Color kPanel{0.05f, 0.06f, 0.16f, 0.88f};
const Color kBorder{0.92f, 0.92f, 0.85f, 1.f};
const Color kText{1.f, 1.f, 1.f, 1.f};
const Color kSpeaker{1.f, 0.84f, 0.3f, 1.f};
const Color kHighlight{0.25f, 0.35f, 0.7f, 0.9f};

std::string trim_right(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

DialogBox::DialogBox() {
    set_name("DialogBox");
    set_process_internal(true);
    set_visible(false);
}

// Loaded on first use and then kept; font_ is mutable because const layout code may be the first
// to ask.
const Font& DialogBox::font() const {
    if (!font_) font_ = Font::get_default(kFontSize);
    return *font_;
}

// Without a portrait the text starts at 12 + 10 = 22; with one, at 22 + 56 + 10 = 88.
double DialogBox::text_left() const {
    double left = kMargin + kPadding;
    if (!line_.portrait.empty()) left += kPortraitSize + kPadding;
    return left;
}

void DialogBox::show_line(const DialogLine& line) {
    line_ = line;
    has_line_ = true;
    choices_.clear();
    selected_ = 0;
    revealed_ = 0;
    blink_ = 0;
    // line_ must be set first: relayout reads its text, and its portrait narrows the column.
    // waiting_ is not reset here; DialogNode::sync_box sets it after each new line.
    relayout();
    set_visible(true);
}

void DialogBox::set_choices(const std::vector<std::string>& labels) {
    choices_ = labels;
    selected_ = 0;
    set_visible(true);
}

void DialogBox::clear() {
    line_ = {};
    has_line_ = false;
    wrapped_.clear();
    total_ = 0;
    revealed_ = 0;
    choices_.clear();
    selected_ = 0;
    waiting_ = false;
    set_visible(false);
}

void DialogBox::relayout() {
    // 640 - 12 - 10 - 22 = 596 pixels without a portrait, 530 with one.
    const double width = kViewW - kMargin - kPadding - text_left();
    wrapped_ = font().wrap_lines(line_.text, width);
    if (wrapped_.size() > kMaxLines) {
        // Too long for the box: the last line that fits ends with an ellipsis.
        wrapped_.resize(kMaxLines);
        std::string last = wrapped_.back();
        const std::string ellipsis = "\xE2\x80\xA6";
        // Drops one code point at a time, so a multi-byte letter is never split. The width is
        // measured with trailing spaces trimmed, as the line is finally stored. If nothing fits,
        // the ellipsis stands alone.
        while (!last.empty() && font().string_width(trim_right(last) + ellipsis) > width)
            last = utf8_prefix(last, utf8_length(last) - 1);
        wrapped_.back() = trim_right(last) + ellipsis;
    }
    // Counted after the cut, so the reveal ends with the last letter that is really shown.
    total_ = 0;
    for (auto& l : wrapped_) total_ += utf8_length(l);
}

// The 1e-9 absorbs rounding in the summed ticks: 2.9999999999 counts as 3 letters. An empty line
// has total_ 0 and so is revealed at once.
size_t DialogBox::revealed_letters() const { return std::min(total_, size_t(std::floor(revealed_ + 1e-9))); }

std::vector<std::string> DialogBox::revealed_lines() const {
    std::vector<std::string> out;
    size_t left = revealed_letters();
    for (auto& l : wrapped_) {
        size_t n = utf8_length(l);
        // With lines of 5 and 5 letters and 7 revealed, the first goes out whole and the second as
        // its first 2 letters.
        if (left >= n) {
            out.push_back(l);
            left -= n;
        } else {
            out.push_back(utf8_prefix(l, left));
            break;
        }
    }
    return out;
}

bool DialogBox::continue_mark_shown() const {
    return is_visible() && has_line_ && waiting_ && choices_.empty() && is_revealed() &&
           std::fmod(blink_ + 1e-9, kBlinkPeriod) < kBlinkPeriod / 2;  // 1e-9: summed ticks land just short
}

void DialogBox::move_selection(int delta) {
    if (choices_.empty()) return;
    int n = int(choices_.size());
    // The second % n brings negative remainders back in range: with 3 choices, -1 from index 0
    // gives (-1 + 3) % 3 = 2.
    selected_ = ((selected_ + delta) % n + n) % n;
}

Rect2 DialogBox::box_rect() const {
    // Room for two lines is the minimum, so a one-line text gives 20 + 36 = 56 pixels, top at 292.
    // Three choices add 6 + 54, moving the top up to 232.
    size_t text_lines = std::max<size_t>(wrapped_.size(), 2);
    double h = 2 * kPadding + double(text_lines) * kLineHeight;
    if (!choices_.empty()) h += 6 + double(choices_.size()) * kLineHeight;
    if (!line_.portrait.empty()) h = std::max(h, 2 * kPadding + kPortraitSize);
    return {kMargin, kViewH - kMargin - h, kViewW - 2 * kMargin, h};
}

Rect2 DialogBox::choice_rect(int index) const {
    if (index < 0 || size_t(index) >= choices_.size()) return {};
    Rect2 box = box_rect();
    size_t text_lines = std::max<size_t>(wrapped_.size(), 2);
    // Must follow the same sums as box_rect. In that three-choice box, index 1 starts at 232 + 10
    // + 36 + 6 + 18 = 302.
    double y = box.position.y + kPadding + double(text_lines) * kLineHeight + 6 + index * kLineHeight;
    double x = text_left() - 4;
    return {x, y, box.end().x - kPadding - x, kLineHeight};
}

// Does not look at the reveal, although draw holds the choices back until then; DialogNode::input
// tests is_revealed before it acts on the result.
int DialogBox::choice_at(Vector2 p) const {
    if (!is_visible()) return -1;
    for (int i = 0; i < int(choices_.size()); ++i)
        if (choice_rect(i).has_point(p)) return i;
    return -1;
}

void DialogBox::internal_process(double dt) {
    // Both timers stand still while the box is hidden.
    if (!is_visible()) return;
    blink_ += dt;
    if (!is_revealed()) revealed_ = std::min(double(total_), revealed_ + dt * letters_per_second);
}

}  // namespace mir

namespace mir {

MIR_REGISTER_ENGINE(DialogBox, "DialogBox") { c.property("letters_per_second", &DialogBox::letters_per_second); }

}  // namespace mir

namespace mir {

void DialogBox::draw(Canvas& c) {
    // Choices may be shown with no line at all, so either one is enough to draw the box.
    if (!has_line_ && choices_.empty()) return;
    const Font& f = font();
    const double text_dy = (kLineHeight - f.height()) / 2;
    Rect2 box = box_rect();

    if (!line_.speaker.empty()) {
        Rect2 tab{box.position.x + 8, box.position.y - kLineHeight - 2, f.string_width(line_.speaker) + 12,
                  kLineHeight + 2};
        c.draw_rect(tab, kPanel);
        c.draw_rect(tab, kBorder, false);
        c.draw_string(f, tab.position + Vector2(6, text_dy + 1), line_.speaker, kSpeaker);
    }
    c.draw_rect(box, kPanel);
    c.draw_rect(box, kBorder, false);

    if (!line_.portrait.empty()) {
        TexturePtr tex = Texture::load(line_.portrait);  // cached; a missing file shows the placeholder
        Rect2 dst{box.position + Vector2(kPadding, kPadding), {kPortraitSize, kPortraitSize}};
        c.draw_texture_rect_region(*tex, dst, Rect2(0, 0, tex->width, tex->height));
    }

    const double left = text_left();
    auto lines = revealed_lines();
    for (size_t i = 0; i < lines.size(); ++i)
        c.draw_string(f, {left, box.position.y + kPadding + double(i) * kLineHeight + text_dy}, lines[i], kText);

    // box_rect already counts the choices during the reveal, so the box does not jump when they
    // appear.
    if (is_revealed()) {
        for (int i = 0; i < int(choices_.size()); ++i) {
            Rect2 r = choice_rect(i);
            if (i == selected_) {
                c.draw_rect(r, kHighlight);
                Vector2 m{r.position.x + 4, r.center().y};
                c.draw_colored_polygon({m + Vector2(0, -4), m + Vector2(6, 0), m + Vector2(0, 4)}, kSpeaker);
            }
            c.draw_string(f, r.position + Vector2(14, text_dy), choices_[size_t(i)], kText);
        }
    }

    if (continue_mark_shown()) {
        Vector2 m = box.end() - Vector2(16, 12);
        c.draw_colored_polygon({m + Vector2(-5, -3), m + Vector2(5, -3), m + Vector2(0, 3)}, kSpeaker);
    }
}

}  // namespace mir
