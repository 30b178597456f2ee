// Buttons. BaseButton holds the press logic shared by every kind:
//
// - A press starts with the left mouse button or a touch on the button, or "ui_accept" while it
//   has the focus: "button_down" is emitted at once. It ends with the release: "button_up".
// - "pressed" is emitted on the press (action_mode 0, Press) or on a release over the button
//   (action_mode 1, Release, the default; moving off the button before letting go cancels it
//   unless keep_pressed_outside). Pointer presses grab the focus (focus_mode Click or All).
// - toggle_mode: each completed press flips the pressed state and emits "toggled"(pressed)
//   before "pressed". `set_pressed` changes the state from code and emits "toggled";
//   `set_pressed_no_signal` changes it silently (no handler runs). Toggle buttons sharing a
//   non-empty `group` name form a radio group: pressing one releases the others (they emit
//   "toggled"(false)) and pressing the one already down keeps it down.
// - disabled: ignores presses (a press in progress is cancelled); it can still hold the focus.
// - A press in progress is cancelled, with "button_up", when the button loses the focus
//   (keyboard presses), is hidden or is disabled, so listeners of down/up always see both.
//
// Button draws a panel with centred text (and an optional icon); TextureButton draws a texture
// per state; CheckBox and CheckButton are toggle buttons drawn with a box or a switch.
#pragma once

#include <string>

#include "engine/render/text.h"
#include "engine/render/value_util.h"
#include "engine/ui/control.h"

namespace mir {

class BaseButton : public Control {
    MIR_CLASS(BaseButton, Control)
public:
    enum class ActionMode { Press = 0, Release = 1 };
    enum class DrawMode { Normal = 0, Pressed = 1, Hover = 2, Disabled = 3, HoverPressed = 4 };

    BaseButton();
    explicit BaseButton(std::string name);

    bool toggle_mode = false;
    ActionMode action_mode = ActionMode::Release;
    bool keep_pressed_outside = false;
    std::string group;  // radio group name (toggle buttons)

    bool is_disabled() const { return disabled_; }
    void set_disabled(bool d);
    // Toggle buttons: the toggled state. Others: held down over the button right now.
    bool is_pressed() const;
    void set_pressed(bool p);
    void set_pressed_no_signal(bool p);
    bool is_hovered() const;
    DrawMode get_draw_mode() const;

    void gui_input(const InputEvent& e) override;
    void focus_changed(bool focused) override;
    void layout_children() override;

protected:
    // Hooks run just before the matching signals.
    virtual void on_pressed() {}
    virtual void on_toggled(bool /*pressed*/) {}

private:
    void press_event(bool down, bool from_keyboard);
    void cancel_press();
    void unpress_group();
    bool disabled_ = false;
    bool toggled_ = false;
    bool press_attempt_ = false, pressing_inside_ = false, from_keyboard_ = false;
};

class Button : public BaseButton {
    MIR_CLASS(Button, BaseButton)
public:
    Button() = default;
    explicit Button(std::string name) : BaseButton(std::move(name)) {}

    std::string text;
    std::string text_eng;  // the English text (text_for_locale), taken on entering the tree
    void enter_tree() override { text = text_for_locale(text, text_eng); }
    bool flat = false;
    int align = 1;  // 0 left, 1 centre, 2 right
    int font_size = 0;
    Color font_color = ui_theme().font_color;

    void set_icon(const std::string& path) { icon_.set(path); }
    const std::string& icon_path() const { return icon_.path; }

    const Font& font() const;
    Vector2 get_minimum_size() const override;
    void draw(Canvas& c) override;

protected:
    // Room the box or switch of a check button takes beside the text.
    virtual double indicator_width() const { return 0; }
    virtual void draw_indicator(Canvas&, const Rect2&) {}
    virtual bool indicator_left() const { return true; }
    void draw_face(Canvas& c);

private:
    Vector2 text_size() const;  // measured once per text and font
    Vector2 text_size(const Font& measured_with) const;
    TextureSlot icon_;
    mutable FontPtr font_;
    mutable int font_key_ = -1;
    mutable std::string measured_text_;
    mutable const Font* measured_font_ = nullptr;
    mutable Vector2 measured_{};
    struct MinKey {
        int font_size = -1;
        const Texture* icon = nullptr;
        int icon_w = 0, icon_h = 0;
        double indicator = -1;
        Vector2 padding{-1, -1};
        bool operator==(const MinKey&) const = default;
    };
    mutable MinKey min_key_;
    mutable Vector2 min_cache_{};
};

// A toggle button with a small box before its text.
class CheckBox : public Button {
    MIR_CLASS(CheckBox, Button)
public:
    CheckBox() { toggle_mode = true; }
    explicit CheckBox(std::string name) : Button(std::move(name)) { toggle_mode = true; }

protected:
    double indicator_width() const override { return 14; }
    void draw_indicator(Canvas& c, const Rect2& r) override;
};

// A toggle button with an on/off switch after its text.
class CheckButton : public Button {
    MIR_CLASS(CheckButton, Button)
public:
    CheckButton() {
        toggle_mode = true;
        align = 0;
    }
    explicit CheckButton(std::string name) : Button(std::move(name)) {
        toggle_mode = true;
        align = 0;
    }

protected:
    double indicator_width() const override { return 24; }
    bool indicator_left() const override { return false; }
    void draw_indicator(Canvas& c, const Rect2& r) override;
};

// How a texture fills a control's rectangle (TextureButton, TextureRect).
enum class StretchKind { Scale, Tile, Keep, KeepCentered, KeepAspect, KeepAspectCentered, KeepAspectCovered };
void draw_texture_stretched(Canvas& c, const Texture& t, Vector2 size, StretchKind k, bool flip_h, bool flip_v,
                            Color modulate = {1, 1, 1, 1});

class TextureButton : public BaseButton {
    MIR_CLASS(TextureButton, BaseButton)
public:
    TextureButton() = default;
    using BaseButton::BaseButton;

    TextureSlot texture_normal, texture_pressed, texture_hover, texture_disabled, texture_focused;
    bool expand = false;
    // 0 scale, 1 tile, 2 keep, 3 keep centred, 4 keep aspect, 5 keep aspect centred,
    // 6 keep aspect covered. Used only with `expand`; otherwise the texture keeps its size.
    int stretch_mode = 0;
    bool flip_h = false, flip_v = false;

    // The texture drawn for the current state (null when none is set).
    const Texture* current_texture() const;
    Vector2 get_minimum_size() const override;
    void draw(Canvas& c) override;
};

}  // namespace mir
