/*
 * Draws the plain widgets inside their own rectangles, keeps a Range's value within its limits,
 * and registers the classes' properties, methods and signals. Changes to a Range's value or limits
 * pass through Range::set_value(), the one place where stepping and clamping happen. ProgressBar
 * adds only drawing and sizing on top: it turns get_as_ratio() into a filled part and a
 * percentage.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text.h"
#include "engine/ui/button.h"

namespace mir {

void Panel::draw(Canvas& c) {
    Vector2 s = get_size();
    c.draw_rect({{0, 0}, s}, bg_color);
    // The border lies inside the rectangle, over the background. The side strips leave out the
    // corners, so a translucent colour is not laid on twice: at 100 x 40 with width 2 they start
    // at y 2 and are 36 high.
    if (border_width > 0 && border_color.a > 0) {
        double w = border_width;
        c.draw_rect({{0, 0}, {s.x, w}}, border_color);
        c.draw_rect({{0, s.y - w}, {s.x, w}}, border_color);
        c.draw_rect({{0, w}, {w, s.y - 2 * w}}, border_color);
        c.draw_rect({{s.x - w, w}, {w, s.y - 2 * w}}, border_color);
    }
}

void ColorRect::draw(Canvas& c) { c.draw_rect({{0, 0}, get_size()}, color); }

Vector2 TextureRect::get_minimum_size() const {
    // With `expand` or no texture the widget asks for no room of its own.
    if (expand || !texture) return {};
    return texture.tex->size();
}

void TextureRect::draw(Canvas& c) {
    if (!texture) return;
    StretchKind k = StretchKind::Scale;
    switch (stretch_mode) {
        // Mode 0 depends on `expand`: stretched when set, else drawn at its own size. A number
        // outside 0..7 keeps the Scale set above.
        case 0: k = expand ? StretchKind::Scale : StretchKind::Keep; break;
        case 1: k = StretchKind::Scale; break;
        case 2: k = StretchKind::Tile; break;
        case 3: k = StretchKind::Keep; break;
        case 4: k = StretchKind::KeepCentered; break;
        case 5: k = StretchKind::KeepAspect; break;
        case 6: k = StretchKind::KeepAspectCentered; break;
        case 7: k = StretchKind::KeepAspectCovered; break;
        default: break;
    }
    draw_texture_stretched(c, *texture.tex, get_size(), k, flip_h, flip_v);
}

// ---- Range ----------------------------------------------------------------------------------

void Range::set_value(double v) {
    if (!std::isfinite(v)) return;
    // Stepping comes before clamping, so the limits win over the grid. With min 0, max 10 and step
    // 3, a value of 10 becomes 9, while 11 is stepped to 12 and then clamped to 10, which is off
    // the grid.
    if (step_ > 0) v = std::round((v - min_) / step_) * step_ + min_;
    if (rounded) v = std::round(v);
    // With max 100 and page 20 the highest value is 80. If the page exceeds the whole range this
    // falls below min, and the later min test decides unless `allow_lesser` is set.
    double hi = page_ > 0 ? max_ - page_ : max_;
    if (!allow_greater && v > hi) v = hi;
    if (!allow_lesser && v < min_) v = min_;
    // Setting the value it already has emits nothing.
    if (v == value_) return;
    value_ = v;
    emit_signal("value_changed", {Value(v)});
}

void Range::set_min(double v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    // Steps count from min, so a new min can shift a value that was within bounds: with step 5 and
    // value 10, moving min from 0 to 2 gives 12. "value_changed" then comes before "changed".
    set_value(value_);
    emit_signal("changed");
}

void Range::set_max(double v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    set_value(value_);
    emit_signal("changed");
}

double Range::get_as_ratio() const {
    // Avoids dividing by zero when min and max are equal, and covers max below min.
    if (max_ - min_ <= 0) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0);
}

void Range::set_as_ratio(double r) { set_value(min_ + (max_ - min_) * std::clamp(r, 0.0, 1.0)); }

// ---- ProgressBar ----------------------------------------------------------------------------

Vector2 ProgressBar::get_minimum_size() const {
    // High enough for a line of text when the percentage is shown, else a thin bar.
    double h = percent_visible ? double(Font::get_default(ui_theme().font_size)->height()) : 4;
    return {4, h};
}

void ProgressBar::draw(Canvas& c) {
    Vector2 s = get_size();
    c.draw_rect({{0, 0}, s}, bg_color);
    double r = get_as_ratio();
    Rect2 fill;
    switch (fill_mode) {
        // Position and width use the same rounded length, so the bar ends exactly at the right
        // edge: width 101 at 0.5 gives x 50 and width 51.
        case 1: fill = {s.x - std::round(s.x * r), 0, std::round(s.x * r), s.y}; break;
        case 2: fill = {0, 0, s.x, std::round(s.y * r)}; break;
        case 3: fill = {0, s.y - std::round(s.y * r), s.x, std::round(s.y * r)}; break;
        default: fill = {0, 0, std::round(s.x * r), s.y}; break;
    }
    if (fill.size.x > 0 && fill.size.y > 0) c.draw_rect(fill, fg_color);
    // Drawn last, so the text lies over the fill. A ratio of 0.996 shows as 100%.
    if (percent_visible) {
        TextBoxStyle st;
        st.align = HAlign::Center;
        st.valign = VAlign::Center;
        draw_text_box(c, *Font::get_default(ui_theme().font_size), {{0, 0}, s},
                      std::to_string(int(std::round(r * 100))) + "%", font_color, st);
    }
}

// ---- registration ---------------------------------------------------------------------------

MIR_REGISTER_ENGINE(Panel, "Panel") {
    c.property("bg_color", &Panel::bg_color);
    c.property("border_color", &Panel::border_color);
    c.property("border_width", &Panel::border_width);
}

MIR_REGISTER_ENGINE(ColorRect, "ColorRect") { c.property("color", &ColorRect::color); }

MIR_REGISTER_ENGINE(TextureRect, "TextureRect") {
    // The property is the texture's path as a string; writing it goes through the slot's set().
    c.property(
        "texture", [](const TextureRect& t) { return t.texture.path; },
        [](TextureRect& t, const Value& v) { t.texture.set(v.as_string()); }, Value::Type::String);
    c.property("expand", &TextureRect::expand);
    c.property("stretch_mode", &TextureRect::stretch_mode);
    c.property("flip_h", &TextureRect::flip_h);
    c.property("flip_v", &TextureRect::flip_v);
}

MIR_REGISTER_ENGINE(Range, "Range") {
    // Bounds before the value, so a scene's value is clamped to its own range.
    c.property(
        "min_value", &Range::get_min, [](Range& r, const Value& v) { r.set_min(v.as_float()); }, Value::Type::Float);
    c.property(
        "max_value", &Range::get_max, [](Range& r, const Value& v) { r.set_max(v.as_float()); }, Value::Type::Float);
    c.property(
        "step", &Range::get_step, [](Range& r, const Value& v) { r.set_step(v.as_float()); }, Value::Type::Float);
    c.property(
        "page", &Range::get_page, [](Range& r, const Value& v) { r.set_page(v.as_float()); }, Value::Type::Float);
    // Unlike the limits above, these flags are plain fields: changing one leaves the current value
    // alone until the next set_value().
    c.property("rounded", &Range::rounded);
    c.property("allow_greater", &Range::allow_greater);
    c.property("allow_lesser", &Range::allow_lesser);
    // Read before max_value, a value of 500 meant for 0..1000 would be cut to the default max of
    // 100.
    c.property(
        "value", &Range::get_value, [](Range& r, const Value& v) { r.set_value(v.as_float()); }, Value::Type::Float);
    c.property(
         "ratio", &Range::get_as_ratio, [](Range& r, const Value& v) { r.set_as_ratio(v.as_float()); },
         Value::Type::Float)
        .derived();
    c.method("set_value", &Range::set_value);
    c.method("get_value", &Range::get_value);
    c.method("get_as_ratio", &Range::get_as_ratio);
    c.method("set_as_ratio", &Range::set_as_ratio);
    c.signal("value_changed");
    c.signal("changed");
}

MIR_REGISTER_ENGINE(ProgressBar, "ProgressBar") {
    c.property("percent_visible", &ProgressBar::percent_visible);
    // Stored unchecked; draw() treats numbers other than 1, 2 and 3 as left to right.
    c.property("fill_mode", &ProgressBar::fill_mode);
    c.property("fg_color", &ProgressBar::fg_color);
    c.property("bg_color", &ProgressBar::bg_color);
    c.property("font_color", &ProgressBar::font_color);
}

}  // namespace mir
