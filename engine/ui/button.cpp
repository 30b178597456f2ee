/*
 * Turns pointer and ui_accept input into presses and toggles, and draws text, check and texture
 * buttons from the resulting state. gui_input decides whether an event starts, moves or ends a
 * press; press_event then updates the shared press and toggle flags and emits the signals.
 * get_draw_mode reduces those flags, hover and the disabled state to one mode that the drawing
 * code reads. Signal handlers may free the button, so press_event and set_pressed hold a NodeRef
 * to it and test that before touching members again. Buttons sharing a non-empty group name act as
 * radio buttons through unpress_group.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/ui_service.h"

namespace mir {

// ---- BaseButton -----------------------------------------------------------------------------

BaseButton::BaseButton() { focus_mode = FocusMode::All; }
BaseButton::BaseButton(std::string name) : Control(std::move(name)) { focus_mode = FocusMode::All; }

// The flag changes before the press is cancelled, so a button_up handler already sees the button
// disabled. A press held at that moment ends without "pressed", and enabling the button again does
// not resume it.
void BaseButton::set_disabled(bool d) {
    if (disabled_ == d) return;
    disabled_ = d;
    if (d) cancel_press();
}

// A toggle button reports its lasting state, even while held; a plain one reports true only while
// held with the pointer counted as inside.
bool BaseButton::is_pressed() const { return toggle_mode ? toggled_ : press_attempt_ && pressing_inside_; }

// The new value is stored before any handler runs, so a nested call with the same value returns at
// once. Without toggle_mode the value is kept silently. When switching on, the other group members
// go up first, so their "toggled" signals come before this button's own.
void BaseButton::set_pressed(bool p) {
    if (toggled_ == p) return;
    toggled_ = p;
    if (!toggle_mode) return;
    NodeRef self(this);
    if (p) unpress_group();
    if (!self) return;
    on_toggled(p);
    if (self) emit_signal("toggled", {Value(p)});
}

// Leaves the rest of the group as it is and runs no handler, unlike set_pressed.
void BaseButton::set_pressed_no_signal(bool p) { toggled_ = p; }

bool BaseButton::is_hovered() const {
    UiService* ui = UiService::of(this);
    return ui && ui->hovered() == this;
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (disabled_) return DrawMode::Disabled;
    bool on = toggle_mode && toggled_;
    // Hover shows only while no press is held; during a press the code below decides the look.
    if (!press_attempt_ && is_hovered()) return on ? DrawMode::HoverPressed : DrawMode::Hover;
    bool pressing = on;
    if (press_attempt_) {
        pressing = pressing_inside_ || keep_pressed_outside;
        // A held toggle previews the flip: one that is on looks Normal while the pointer is
        // inside, and Pressed again once the pointer is dragged out (unless keep_pressed_outside
        // is set).
        if (on) pressing = !pressing;
    }
    return pressing ? DrawMode::Pressed : DrawMode::Normal;
}

// The order of the tests matters: motion only updates a held pointer press, pointer buttons come
// next, and the remaining pointer events are dropped before the ui_accept check. A press started
// by one source can't be ended by the other, because from_keyboard_ is tested on each release.
void BaseButton::gui_input(const InputEvent& e) {
    using K = InputEvent::Kind;
    const bool pointer_button = (e.kind == K::MouseButton && e.code == 1) || (e.kind == K::Touch && e.device == 0);
    const bool motion = e.kind == K::MouseMotion || (e.kind == K::ScreenDrag && e.device == 0);
    if (motion) {
        if (press_attempt_ && !from_keyboard_ && !keep_pressed_outside) pressing_inside_ = has_point(e.position);
        return;
    }
    if (disabled_) return;
    if (pointer_button) {
        if (e.pressed) {
            if (!press_attempt_) press_event(true, false);
            accept_event();
        } else if (press_attempt_ && !from_keyboard_) {
            // The release position is tested again, as the pointer may have moved since the last
            // motion event; this decides whether the release counts as a click.
            if (!keep_pressed_outside) pressing_inside_ = has_point(e.position);
            press_event(false, false);
            accept_event();
        }
        return;
    }
    if (e.kind == K::MouseButton || e.kind == K::MouseMotion || e.kind == K::Touch || e.kind == K::ScreenDrag) return;
    if (ui_event_pressed(this, e, "ui_accept")) {
        // While a pointer press is held, ui_accept is consumed but starts no second press.
        if (!press_attempt_) press_event(true, true);
        accept_event();
    } else if (press_attempt_ && from_keyboard_ && ui_event_released(this, e, "ui_accept")) {
        press_event(false, true);
        accept_event();
    }
}

// Runs once for the down half and once for the up half of a press. With ActionMode::Release the
// signals come as button_down, pressed, button_up; with ActionMode::Press, "pressed" follows
// button_down at once and the up half only emits button_up. Toggling happens just before
// "pressed".
void BaseButton::press_event(bool down, bool from_keyboard) {
    NodeRef self(this);
    if (down) {
        press_attempt_ = true;
        pressing_inside_ = true;
        from_keyboard_ = from_keyboard;
        emit_signal("button_down");
        if (!self) return;
    } else if (!press_attempt_) {
        return;
    }
    bool over = pressing_inside_ || keep_pressed_outside;
    // press_attempt_ is read again because a button_down handler may have cancelled the press, for
    // example by disabling the button; nothing fires then.
    bool fire = press_attempt_ && over &&
                ((down && action_mode == ActionMode::Press) || (!down && action_mode == ActionMode::Release));
    if (fire) {
        if (toggle_mode) {
            bool next = !toggled_;
            // Clicking a radio button that is already on leaves changed false: "toggled" is not
            // emitted, but "pressed" still is.
            if (!group.empty() && toggled_) next = true;  // a radio button stays down
            bool changed = next != toggled_;
            toggled_ = next;
            if (toggled_) unpress_group();
            if (!self) return;
            if (changed) {
                on_toggled(toggled_);
                if (!self) return;
                emit_signal("toggled", {Value(toggled_)});
                if (!self) return;
            }
        }
        on_pressed();
        if (!self) return;
        emit_signal("pressed");
        if (!self) return;
    }
    if (!down) {
        // A handler above may have cancelled the press and so emitted button_up already; was is
        // then false, which prevents a second one.
        bool was = press_attempt_;
        press_attempt_ = false;
        pressing_inside_ = false;
        if (was) emit_signal("button_up");
    }
}

// Ends a press without toggling or emitting "pressed". The signal comes last, after the flags are
// cleared, so a handler sees the button released and nothing touches it afterwards.
void BaseButton::cancel_press() {
    if (!press_attempt_) return;
    press_attempt_ = false;
    pressing_inside_ = false;
    emit_signal("button_up");
}

// A keyboard press ends with the focus; a pointer press carries on without it.
void BaseButton::focus_changed(bool focused) {
    if (!focused && press_attempt_ && from_keyboard_) cancel_press();
}

// Places no children; it uses the layout call to drop a press that can no longer finish normally.
// A pointer press needs the pointer capture to be still on this button, while a keyboard press
// only needs the button to be shown.
void BaseButton::layout_children() {
    if (!press_attempt_) return;
    bool lost_pointer = false;
    if (!from_keyboard_) {
        UiService* ui = UiService::of(this);
        lost_pointer = !ui || ui->pointer_capture() != this;
    }
    if (lost_pointer || !is_shown_on_screen()) cancel_press();
}

namespace {
// Walks the whole subtree and gathers references first, since the handlers run later by
// unpress_group may free nodes or change the tree.
void collect_group(Node* n, const std::string& group, std::vector<NodeRef>& out) {
    if (auto* b = dynamic_cast<BaseButton*>(n); b && b->group == group) out.emplace_back(b);
    for (size_t i = 0; i < n->get_child_count(); ++i) collect_group(n->get_child(i), group, out);
}
}  // namespace

// Does nothing outside a tree. The set_pressed(false) calls don't come back here, because only
// switching on clears a group. A handler may free this button during the loop, which therefore
// only compares the this pointer and reads no member through it; callers check their own reference
// afterwards.
void BaseButton::unpress_group() {
    if (group.empty() || !toggle_mode || !get_tree()) return;
    std::vector<NodeRef> members;
    collect_group(get_tree()->root(), group, members);
    for (auto& r : members)
        if (auto* b = r.as<BaseButton>(); b && b != this && b->toggle_mode) b->set_pressed(false);
}

// ---- Button ---------------------------------------------------------------------------------

const Font& Button::font() const {
    // A font_size of zero or less follows the theme, and the kept font is replaced on the next
    // call after the size in use changes.
    int size = font_size > 0 ? font_size : ui_theme().font_size;
    if (!font_ || font_key_ != size) {
        font_ = Font::get_default(size);
        font_key_ = size;
    }
    return *font_;
}

Vector2 Button::text_size() const { return text_size(font()); }

Vector2 Button::text_size(const Font& measured_with) const {
    const Font* f = &measured_with;
    if (f != measured_font_ || text != measured_text_) {
        // Empty text has no width but keeps the font's height, so a button without text is as tall
        // as one line.
        measured_ = text.empty() ? Vector2{0, double(f->height())} : text_minimum_size(*f, text);
        measured_font_ = f;
        measured_text_ = text;
        min_key_ = {};  // the kept minimum size was for the text measured before
    }
    return measured_;
}

Vector2 Button::get_minimum_size() const {
    const UiTheme& th = ui_theme();
    const Texture* icon = icon_.get();
    const double iw = indicator_width();
    // Asked several times a layout pass and every tick: kept while everything it reads holds
    // (the font is the one kept for the size, see font()).
    MinKey key{font_size > 0 ? font_size : th.font_size, icon,           icon ? icon->width : 0,
               icon ? icon->height : 0,                 iw,             th.button_padding};
    // The text is compared with the last one measured, which drawing may have updated since this
    // size was worked out; text_size clears min_key_ in that case, so an old size can't match
    // here.
    if (font_ && key == min_key_ && text == measured_text_) return min_cache_;
    const Font& f = font();
    Vector2 t = text_size(f);
    // Widths add up and the tallest part sets the height, with a gap of 4 beside the text only if
    // there is text. Text 40 wide, an icon of 16 and an indicator of 24 give 40 + 20 + 28 = 88,
    // plus the padding on both sides.
    double w = t.x, h = std::max(t.y, double(f.height()));
    if (icon) {
        w += icon->width + (text.empty() ? 0 : 4);
        h = std::max(h, double(icon->height));
    }
    if (iw > 0) {
        w += iw + (text.empty() ? 0 : 4);
        h = std::max(h, iw * 0.6);
    }
    // Must come after text_size, which may have reset the key.
    min_key_ = key;
    min_cache_ = {w + 2 * th.button_padding.x, h + 2 * th.button_padding.y};
    return min_cache_;
}

void Button::draw_face(Canvas& c) {
    const UiTheme& th = ui_theme();
    const Vector2 s = get_size();
    const DrawMode m = get_draw_mode();
    if (!flat) {
        // The focused button is lit like a hovered one, so keyboard and pad players see it.
        Color bg = m == DrawMode::Pressed || m == DrawMode::HoverPressed            ? th.button_pressed
                   : m == DrawMode::Hover || (m == DrawMode::Normal && has_focus()) ? th.button_hover
                   : m == DrawMode::Disabled                                        ? th.button_disabled
                                                                                    : th.button_normal;
        c.draw_rect({{0, 0}, s}, bg);
        c.draw_rect({{0.5, 0.5}, s - Vector2{1, 1}}, th.panel_border, false, 1);
    }
    Color fc = m == DrawMode::Disabled ? th.font_color_disabled : font_color;

    double ind = indicator_width();
    double left = th.button_padding.x, right = s.x - th.button_padding.x;
    // The indicator takes its width plus 4 from its side of the room. With a width of 120, padding
    // of 6 and an indicator of 24, content runs from 34 to 114 with it on the left, or from 6 to
    // 86 with it on the right.
    if (ind > 0) {
        Rect2 box = indicator_left() ? Rect2{left, std::floor((s.y - ind * 0.6) / 2), ind, ind * 0.6}
                                     : Rect2{right - ind, std::floor((s.y - ind * 0.6) / 2), ind, ind * 0.6};
        if (indicator_left()) left += ind + 4;
        else right -= ind + 4;
        draw_indicator(c, box);
    }
    double tw = text.empty() ? 0 : text_size().x;
    double iw = icon_ ? icon_.tex->width + (text.empty() ? 0 : 4) : 0;
    double content = tw + iw, room = right - left;
    double x = left;
    // 1 centres, 2 aligns right, and other values stay left. Content wider than the room gives a
    // negative offset when centred and spills over both sides: 60 in a room of 40 starts 10 before
    // left.
    if (align == 1) x = left + std::floor((room - content) / 2);
    else if (align == 2) x = right - content;
    if (icon_) {
        const Texture& t = *icon_.tex;
        c.draw_texture(t, {x, std::floor((s.y - t.height) / 2)},
                       m == DrawMode::Disabled ? Color{1, 1, 1, 0.5f} : Color{1, 1, 1, 1});
        x += iw;
    }
    if (!text.empty()) {
        TextBoxStyle st;
        st.valign = VAlign::Center;
        // The box is only as wide as the text, since x already carries the alignment.
        draw_text_box(c, font(), {{x, 0}, {std::max(tw, 1.0), s.y}}, text, fc, st);
    }
    if (has_focus()) c.draw_rect({{2, 2}, s - Vector2{4, 4}}, th.focus, false, 2);  // a frame two pixels wide
}

void Button::draw(Canvas& c) { draw_face(c); }

void CheckBox::draw_indicator(Canvas& c, const Rect2& r) {
    const UiTheme& th = ui_theme();
    // A fixed 10 by 10 box, centred vertically in the given area and moved 2 to the right; the
    // mark inside it is 6 by 6.
    Rect2 box{r.position + Vector2{0, std::floor((r.size.y - 10) / 2)}, {10, 10}};
    box.position.x += 2;
    c.draw_rect(box, th.progress_bg);
    c.draw_rect({box.position + Vector2{0.5, 0.5}, box.size - Vector2{1, 1}}, th.panel_border, false, 1);
    if (is_pressed()) c.draw_rect({box.position + Vector2{2, 2}, box.size - Vector2{4, 4}}, th.focus);
}

void CheckButton::draw_indicator(Canvas& c, const Rect2& r) {
    const UiTheme& th = ui_theme();
    bool on = is_pressed();
    c.draw_rect(r, on ? th.progress_fg : th.progress_bg);
    c.draw_rect({r.position + Vector2{0.5, 0.5}, r.size - Vector2{1, 1}}, th.panel_border, false, 1);
    // The square knob keeps a margin of 2. In an area 24 by 14.4 its side is 10.4, and its left
    // edge goes from 2 when off to 11.6 when on.
    double k = r.size.y - 4;
    Vector2 knob = on ? Vector2{r.end().x - 2 - k, r.position.y + 2} : Vector2{r.position.x + 2, r.position.y + 2};
    c.draw_rect({knob, {k, k}}, th.font_color);
}

// ---- textures -------------------------------------------------------------------------------

void draw_texture_stretched(Canvas& c, const Texture& t, Vector2 size, StretchKind k, bool flip_h, bool flip_v,
                            Color modulate) {
    // Zero sizes must stop here: the scales below divide by the texture size, and the tile loops
    // step by it and would never end.
    if (t.width <= 0 || t.height <= 0 || size.x <= 0 || size.y <= 0) return;
    const Vector2 ts = t.size();
    Rect2 src{{0, 0}, ts}, dst{{0, 0}, size};
    switch (k) {
        case StretchKind::Scale: break;
        case StretchKind::Tile:
            for (double y = 0; y < size.y; y += ts.y)
                for (double x = 0; x < size.x; x += ts.x) {
                    // Tiles in the last column and row are cropped, not squeezed: a texture 32
                    // wide over 80 gives pieces of 32, 32 and 16.
                    double w = std::min(ts.x, size.x - x), h = std::min(ts.y, size.y - y);
                    c.draw_texture_rect_region(t, {x, y, w, h}, {0, 0, w, h}, modulate, flip_h, flip_v);
                }
            return;
        case StretchKind::Keep: dst = {{0, 0}, ts}; break;
        case StretchKind::KeepCentered:
            dst = {{std::floor((size.x - ts.x) / 2), std::floor((size.y - ts.y) / 2)}, ts};
            break;
        case StretchKind::KeepAspect:
        case StretchKind::KeepAspectCentered: {
            // The smaller ratio makes the whole texture fit: 64 by 32 in 100 by 100 scales by
            // 1.5625 to 100 by 50, placed at y 25 when centred.
            double s = std::min(size.x / ts.x, size.y / ts.y);
            Vector2 ds = ts * s;
            Vector2 at = k == StretchKind::KeepAspectCentered ? (size - ds) * 0.5 : Vector2{};
            dst = {at, ds};
            break;
        }
        case StretchKind::KeepAspectCovered: {
            // The larger ratio fills the area and crops the source instead: 64 by 32 over 100 by
            // 100 scales by 3.125, so only the middle 32 by 32 of the texture, from x 16, is
            // drawn.
            double s = std::max(size.x / ts.x, size.y / ts.y);
            Vector2 seen = size / s;
            src = {(ts - seen) * 0.5, seen};
            break;
        }
    }
    c.draw_texture_rect_region(t, dst, src, modulate, flip_h, flip_v);
}

// Takes the first filled slot in each list, so a missing state texture falls back towards the
// normal one. Returns null if none is set, and draw then paints no state texture.
const Texture* TextureButton::current_texture() const {
    auto pick = [](std::initializer_list<const TextureSlot*> order) -> const Texture* {
        for (const TextureSlot* s : order)
            if (*s) return s->get();
        return nullptr;
    };
    switch (get_draw_mode()) {
        case DrawMode::Pressed:
        case DrawMode::HoverPressed: return pick({&texture_pressed, &texture_hover, &texture_normal});
        case DrawMode::Hover: return pick({&texture_hover, &texture_normal});
        case DrawMode::Disabled: return pick({&texture_disabled, &texture_normal});
        default: return pick({&texture_normal});
    }
}

// With expand on, the texture sets no lower limit on the size. Otherwise the first filled slot of
// normal, pressed and hover counts; the disabled and focused textures never do.
Vector2 TextureButton::get_minimum_size() const {
    if (expand) return {};
    if (texture_normal) return texture_normal.tex->size();
    if (texture_pressed) return texture_pressed.tex->size();
    if (texture_hover) return texture_hover.tex->size();
    return {};
}

void TextureButton::draw(Canvas& c) {
    auto paint = [&](const Texture& t) {
        if (expand) {
            // The clamp brings a stretch_mode outside 0 to 6 to the nearest end before the cast to
            // the enum.
            draw_texture_stretched(c, t, get_size(), StretchKind(std::clamp(stretch_mode, 0, 6)), flip_h, flip_v);
        } else {
            c.draw_texture_rect_region(t, {{0, 0}, t.size()}, {{0, 0}, t.size()}, {1, 1, 1, 1}, flip_h, flip_v);
        }
    };
    if (const Texture* t = current_texture()) paint(*t);
    // The focus texture is painted over the state texture and doesn't replace it.
    if (texture_focused && has_focus()) paint(*texture_focused.tex);
}

// ---- registration ---------------------------------------------------------------------------

namespace {
// Exposes a slot as a string property: reading gives its path, writing calls set with the new one.
// The member pointer is captured by value, so the lambdas don't depend on this call's locals.
template <class T>
void texture_prop(ClassBuilder<T>& c, const char* name, TextureSlot T::*slot) {
    c.property(
        name, [slot](const T& b) { return (b.*slot).path; },
        [slot](T& b, const Value& v) { (b.*slot).set(v.as_string()); }, Value::Type::String);
}
}  // namespace

MIR_REGISTER_ENGINE(BaseButton, "BaseButton") {
    c.property(
        "disabled", &BaseButton::is_disabled, [](BaseButton& b, const Value& v) { b.set_disabled(v.as_bool()); },
        Value::Type::Bool);
    c.property("toggle_mode", &BaseButton::toggle_mode);
    // Set by scenes before any handler is connected; from code it behaves as set_pressed.
    c.property(
        "pressed", &BaseButton::is_pressed,
        [](BaseButton& b, const Value& v) {
            // A value given before toggle_mode is on is stored silently and shows once it is
            // switched on, as is_pressed then reads that flag.
            if (b.toggle_mode) b.set_pressed(v.as_bool());
            else b.set_pressed_no_signal(v.as_bool());
        },
        Value::Type::Bool);
    c.property("action_mode", &BaseButton::action_mode);
    c.property("keep_pressed_outside", &BaseButton::keep_pressed_outside);
    c.property("group", &BaseButton::group);
    c.method("is_pressed", &BaseButton::is_pressed);
    c.method("set_pressed", &BaseButton::set_pressed);
    c.method("set_pressed_no_signal", &BaseButton::set_pressed_no_signal);
    c.method("is_disabled", &BaseButton::is_disabled);
    c.method("set_disabled", &BaseButton::set_disabled);
    c.method("is_hovered", &BaseButton::is_hovered);
    c.method("get_draw_mode", &BaseButton::get_draw_mode);
    c.signal("pressed");
    c.signal("button_down");
    c.signal("button_up");
    c.signal("toggled");
}

MIR_REGISTER_ENGINE(Button, "Button") {
    c.property("text", &Button::text);
    c.property("text_eng", &Button::text_eng);
    c.property("flat", &Button::flat);
    c.property("align", &Button::align);
    c.property("font_size", &Button::font_size);
    c.property("font_color", &Button::font_color);
    c.property(
        "icon", &Button::icon_path, [](Button& b, const Value& v) { b.set_icon(v.as_string()); }, Value::Type::String);
    // Called without arguments, it clears the text.
    c.method_raw("set_text", [](Button& b, const Args& a) {
        b.text = a.empty() ? std::string() : a[0].as_string();
        return Value();
    });
    c.method_raw("get_text", [](Button& b, const Args&) { return Value(b.text); });
}

MIR_REGISTER_ENGINE(CheckBox, "CheckBox") {}
MIR_REGISTER_ENGINE(CheckButton, "CheckButton") {}

MIR_REGISTER_ENGINE(TextureButton, "TextureButton") {
    texture_prop(c, "texture_normal", &TextureButton::texture_normal);
    texture_prop(c, "texture_pressed", &TextureButton::texture_pressed);
    texture_prop(c, "texture_hover", &TextureButton::texture_hover);
    texture_prop(c, "texture_disabled", &TextureButton::texture_disabled);
    texture_prop(c, "texture_focused", &TextureButton::texture_focused);
    c.property("expand", &TextureButton::expand);
    c.property("stretch_mode", &TextureButton::stretch_mode);
    c.property("flip_h", &TextureButton::flip_h);
    c.property("flip_v", &TextureButton::flip_v);
}

}  // namespace mir
