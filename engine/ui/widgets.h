// Plain widgets: Panel (a filled box with a border), ColorRect (a flat colour), TextureRect (a
// texture placed by a stretch mode), Range (a clamped, stepped value) and ProgressBar.
#pragma once

#include <string>

#include "engine/render/value_util.h"
#include "engine/ui/control.h"

namespace mir {

class Panel : public Control {
    MIR_CLASS(Panel, Control)
public:
    Panel() = default;
    using Control::Control;
    Color bg_color = ui_theme().panel;
    Color border_color = ui_theme().panel_border;
    int border_width = 1;
    void draw(Canvas& c) override;
};

class ColorRect : public Control {
    MIR_CLASS(ColorRect, Control)
public:
    ColorRect() = default;
    using Control::Control;
    Color color{1, 1, 1, 1};
    void draw(Canvas& c) override;
};

class TextureRect : public Control {
    MIR_CLASS(TextureRect, Control)
public:
    TextureRect() { mouse_filter = MouseFilter::Pass; }
    explicit TextureRect(std::string name) : Control(std::move(name)) { mouse_filter = MouseFilter::Pass; }
    TextureSlot texture;
    bool expand = false;  // false: the minimum size is the texture's size
    // 0 scale on expand, 1 scale, 2 tile, 3 keep, 4 keep centred, 5 keep aspect,
    // 6 keep aspect centred, 7 keep aspect covered.
    int stretch_mode = 0;
    bool flip_h = false, flip_v = false;
    Vector2 get_minimum_size() const override;
    void draw(Canvas& c) override;
};

// A value between min_value and max_value (max_value - page when page > 0), rounded to `step`
// from min_value (step 0: any value). "value_changed"(value) on each change.
class Range : public Control {
    MIR_CLASS(Range, Control)
public:
    Range() = default;
    using Control::Control;
    double get_value() const { return value_; }
    void set_value(double v);
    double get_min() const { return min_; }
    void set_min(double v);
    double get_max() const { return max_; }
    void set_max(double v);
    double get_step() const { return step_; }
    void set_step(double s) {
        step_ = s < 0 ? 0 : s;
        set_value(value_);
    }
    double get_page() const { return page_; }
    void set_page(double p) {
        page_ = p < 0 ? 0 : p;
        set_value(value_);
    }
    // 0..1 position of the value between min and max (0 when the range is empty).
    double get_as_ratio() const;
    void set_as_ratio(double r);
    bool rounded = false;
    bool allow_greater = false, allow_lesser = false;

private:
    double value_ = 0, min_ = 0, max_ = 100, step_ = 1, page_ = 0;
};

class ProgressBar : public Range {
    MIR_CLASS(ProgressBar, Range)
public:
    ProgressBar() { set_step(0.01); }
    explicit ProgressBar(std::string name) : Range(std::move(name)) { set_step(0.01); }
    bool percent_visible = true;
    // 0 left to right, 1 right to left, 2 top to bottom, 3 bottom to top.
    int fill_mode = 0;
    Color fg_color = ui_theme().progress_fg;
    Color bg_color = ui_theme().progress_bg;
    Color font_color = ui_theme().font_color;
    Vector2 get_minimum_size() const override;
    void draw(Canvas& c) override;
};

}  // namespace mir
