// Label: text as a control. Lines break at '\n' and, with `autowrap`, at spaces to fit the width.
// `align` 0 left, 1 centre, 2 right, 3 fill (drawn as left); `valign` 0 top, 1 centre, 2 bottom.
// `visible_characters` (-1: all) and `percent_visible` reveal the text from its start.
// Without autowrap the minimum size holds the whole text; with it, the width is free and the
// height holds the wrapped lines. Labels let pointer events through (mouse_filter Ignore).
// Scale and pivot are the control's rect_scale and rect_pivot_offset.
#pragma once

#include <string>

#include "engine/render/text.h"
#include "engine/ui/control.h"

namespace mir {

class Label : public Control {
    MIR_CLASS(Label, Control)
public:
    Label();
    explicit Label(std::string name);

    int align = 0;
    int valign = 0;
    bool autowrap = false;
    bool uppercase = false;
    int line_spacing = 0;
    int font_size = 0;      // 0: the theme's size
    std::string font_file;  // "": the default font
    Color font_color = ui_theme().font_color;
    Color font_color_shadow{0, 0, 0, 0};
    Vector2 shadow_offset{1, 1};

    const std::string& get_text() const { return text_; }
    void set_text(const std::string& t) { text_ = t; }
    long get_visible_characters() const { return visible_characters_; }
    void set_visible_characters(long n) { visible_characters_ = n < 0 ? -1 : n; }
    double get_percent_visible() const;
    void set_percent_visible(double p);
    // Characters of the text (UTF-8 code points, line breaks included).
    int get_total_character_count() const;
    int get_line_count() const;
    // The lines as drawn at the current width.
    std::vector<std::string> get_lines() const;

    const Font& font() const;
    Vector2 get_minimum_size() const override;
    void draw(Canvas& c) override;

private:
    std::string shown_text() const;
    std::string text_;
    long visible_characters_ = -1;
    mutable FontPtr font_;
    mutable std::string font_key_file_;
    mutable int font_key_size_ = -1;
    // The minimum size is asked for many times a layout pass: measured once per change.
    struct MinKey {
        std::string text;
        const Font* font = nullptr;
        bool uppercase = false, autowrap = false;
        int line_spacing = 0;
        double width = 0;
        bool operator==(const MinKey&) const = default;
    };
    mutable MinKey min_key_;
    mutable Vector2 min_cache_{-1, -1};
};

}  // namespace mir
