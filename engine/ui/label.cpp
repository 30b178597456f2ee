/*
 * Turns a text string into a measured, drawable control. Both measuring and drawing take the font
 * from a lazily filled cache and the text after the optional uppercase step, so the two agree on
 * glyphs. The reveal state is one character count, with -1 for all; the percent form is converted
 * to and from it on each call.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

namespace mir {

Label::Label() { mouse_filter = MouseFilter::Ignore; }
Label::Label(std::string name) : Control(std::move(name)) { mouse_filter = MouseFilter::Ignore; }

const Font& Label::font() const {
    int size = font_size > 0 ? font_size : ui_theme().font_size;
    // The font is fetched again only when the file or the effective size differs from the last
    // fetch, so a change of theme size also reaches labels whose own font_size is 0.
    if (!font_ || font_key_file_ != font_file || font_key_size_ != size) {
        font_ = font_file.empty() ? Font::get_default(size) : Font::load(font_file, size);
        font_key_file_ = font_file;
        font_key_size_ = size;
    }
    return *font_;
}

std::string Label::shown_text() const { return uppercase ? utf8_upper(text_) : text_; }

int Label::get_total_character_count() const { return int(utf8_length(text_)); }

double Label::get_percent_visible() const {
    if (visible_characters_ < 0) return 1.0;
    int total = get_total_character_count();
    // Clamped because the count may exceed the text: 8 visible of 5 characters reads 1.0, not 1.6.
    // Empty text reads as fully shown, which avoids dividing by zero.
    return total == 0 ? 1.0 : std::min(1.0, double(visible_characters_) / total);
}

void Label::set_percent_visible(double p) {
    if (!(p < 1.0)) {  // NaN counts as all
        visible_characters_ = -1;
        return;
    }
    // Rounds down to whole characters, so the value may not read back the same: 0.5 of 5
    // characters stores 2, which reads as 0.4. A later text change keeps the count, not the
    // fraction.
    visible_characters_ = long(std::floor(std::max(p, 0.0) * get_total_character_count()));
}

std::vector<std::string> Label::get_lines() const {
    double w = autowrap ? get_raw_size().x : 0;
    return layout_text(font(), shown_text(), w > 0 ? w : 0, line_spacing).lines;
}

int Label::get_line_count() const { return int(get_lines().size()); }

Vector2 Label::get_minimum_size() const {
    const Font* f = &font();
    // Uses the raw margin width because get_size already includes the minimum size, which would
    // make this measurement depend on its own result.
    double width = autowrap ? std::max(get_raw_size().x, 0.0) : 0;
    // A negative cached x means nothing has been measured yet. Anything new that affects the
    // measurement must join this key, or stale sizes are returned.
    if (min_cache_.x >= 0 && min_key_.font == f && min_key_.uppercase == uppercase && min_key_.autowrap == autowrap &&
        min_key_.line_spacing == line_spacing && min_key_.width == width && min_key_.text == text_)
        return min_cache_;
    MinKey key{text_, f, uppercase, autowrap, line_spacing, width};
    if (!autowrap) {
        min_cache_ = text_minimum_size(font(), shown_text(), line_spacing);
    } else {
        TextLayout l = layout_text(font(), shown_text(), key.width, line_spacing);
        // Width 1 lets a wrapped label be made narrow; only the height follows from the text.
        min_cache_ = {1, l.size.y};
    }
    min_key_ = std::move(key);
    return min_cache_;
}

void Label::draw(Canvas& c) {
    if (text_.empty()) return;
    TextBoxStyle st;
    // Scene data can hold any integer, so it is clamped before the enum cast: 7 becomes 3, -2
    // becomes 0.
    st.align = HAlign(std::clamp(align, 0, 3));
    st.valign = VAlign(std::clamp(valign, 0, 3));
    st.autowrap = autowrap && get_size().x > 0;
    st.line_spacing = line_spacing;
    st.visible_characters = visible_characters_;
    st.shadow = font_color_shadow;
    st.shadow_offset = shadow_offset;
    draw_text_box(c, font(), {{0, 0}, get_size()}, shown_text(), font_color, st);
}

MIR_REGISTER_ENGINE(Label, "Label") {
    c.property(
        "text", &Label::get_text, [](Label& l, const Value& v) { l.set_text(v.as_string()); }, Value::Type::String);
    c.property("align", &Label::align);
    c.property("valign", &Label::valign);
    c.property("autowrap", &Label::autowrap);
    c.property("uppercase", &Label::uppercase);
    c.property("line_spacing", &Label::line_spacing);
    c.property("font_size", &Label::font_size);
    c.property("font_file", &Label::font_file);
    c.property("font_color", &Label::font_color);
    c.property("font_color_shadow", &Label::font_color_shadow);
    c.property("shadow_offset", &Label::shadow_offset);
    c.property(
        "visible_characters", &Label::get_visible_characters,
        [](Label& l, const Value& v) { l.set_visible_characters(long(v.as_int())); }, Value::Type::Int);
    // Computed from the character count and the text rather than stored.
    c.property(
         "percent_visible", &Label::get_percent_visible,
         [](Label& l, const Value& v) { l.set_percent_visible(v.as_float()); }, Value::Type::Float)
        .derived();
    c.method("set_text", &Label::set_text);
    c.method("get_text", &Label::get_text);
    c.method("get_line_count", &Label::get_line_count);
    c.method("get_total_character_count", &Label::get_total_character_count);
    c.method("set_visible_characters", &Label::set_visible_characters);
    c.method("get_visible_characters", &Label::get_visible_characters);
    c.method("set_percent_visible", &Label::set_percent_visible);
}

}  // namespace mir
