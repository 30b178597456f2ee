// Control: the base of menus and HUD widgets. A rectangle in its parent's space (a parent
// Control, or the 640 x 360 viewport for a Control under any other node), placed by anchors and
// margins, with a minimum size, a scale/rotation around a pivot, a mouse filter and a focus mode.
//
// Placement. Each side has an anchor (0..1, a fraction of the parent's size) and a margin (pixels
// from that anchor): left = anchor_left * parent_width + margin_left, and so on. Anchors 0 with
// margins (x, y, x + w, y + h) is a plain rectangle; anchor_right = 1 with margin_right = 0 keeps
// the right side on the parent's right edge as the parent grows. `set_position` / `set_size`
// keep the anchors and move the margins. The size never reads below the combined minimum size
// (the custom `rect_min_size` or what the content needs, whichever is larger); the rectangle
// then grows right and down.
//
// Scene properties: rect_position, rect_size, rect_min_size, rect_scale, rect_pivot_offset,
// rect_rotation (degrees), anchor_left/top/right/bottom, margin_left/top/right/bottom,
// size_flags_horizontal/vertical (1 fill, 2 expand, 4 shrink centre, 8 shrink end),
// size_flags_stretch_ratio, mouse_filter (0 stop, 1 pass, 2 ignore), focus_mode (0 none,
// 1 click, 2 all), focus_neighbour_left/top/right/bottom, focus_next, focus_previous (node paths
// relative to the control). rect_position and rect_size are views of the margins: in a scene
// file put them after any anchors they depend on.
//
// Signals: "resized", "focus_entered", "focus_exited", "mouse_entered", "mouse_exited".
//
// Input. The tree gives every event first to the nodes' `input` callbacks; what they leave goes
// to the UiService (engine/ui/ui_service.h), which hands pointer events to the control under the
// pointer and key, pad and action events to the control that has the focus, before any
// `unhandled_input`. Controls react in `gui_input` (positions there are in the control's local
// space) and call `accept_event()` to consume an event.
#pragma once

#include <array>
#include <string>

#include "engine/core/rect2.h"
#include "engine/scene/canvas_item.h"

namespace mir {

class UiService;

enum class Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };
enum class MouseFilter { Stop = 0, Pass = 1, Ignore = 2 };
enum class FocusMode { None = 0, Click = 1, All = 2 };

namespace SizeFlags {
constexpr int Fill = 1, Expand = 2, ShrinkCenter = 4, ShrinkEnd = 8;
}

// Anchor presets (set_anchors_preset).
enum class LayoutPreset {
    TopLeft = 0,
    TopRight,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterTop,
    CenterRight,
    CenterBottom,
    Center,
    LeftWide,
    TopWide,
    RightWide,
    BottomWide,
    VCenterWide,
    HCenterWide,
    Wide
};

class Control : public CanvasItem {
    MIR_CLASS(Control, CanvasItem)
public:
    Control();
    explicit Control(std::string name);

    // ---- rectangle (parent space) ----
    Vector2 get_position() const;
    void set_position(Vector2 p);
    Vector2 get_size() const;
    void set_size(Vector2 s);
    // The size the margins give, before the minimum size is applied.
    Vector2 get_raw_size() const;
    Rect2 get_rect() const { return {get_position(), get_size()}; }
    // Position and size at once (margins set for the current anchors).
    void set_rect(const Rect2& r);
    // Position in the canvas the control draws on (its layer or the world), scale ignored.
    Vector2 get_global_position() const;
    void set_global_position(Vector2 p);
    Rect2 get_global_rect() const { return {get_global_position(), get_size()}; }
    // The control's rectangle on screen (logical viewport pixels), after every transform.
    Rect2 get_screen_rect() const;
    // Size of the area anchors refer to: the parent Control's size or the viewport's.
    Vector2 get_parent_area_size() const;
    Control* get_parent_control() const;

    Vector2 get_custom_minimum_size() const { return min_size_; }
    void set_custom_minimum_size(Vector2 s) { min_size_ = s; }
    // What the content needs (text, texture, children of a container); zero by default.
    virtual Vector2 get_minimum_size() const { return {}; }
    Vector2 get_combined_minimum_size() const;

    Vector2 get_scale() const { return scale_; }
    void set_scale(Vector2 s) { scale_ = s; }
    Vector2 get_pivot_offset() const { return pivot_; }
    void set_pivot_offset(Vector2 p) { pivot_ = p; }
    double get_rotation() const { return rotation_; }  // radians
    void set_rotation(double r) { rotation_ = r; }

    // ---- anchors and margins ----
    double get_anchor(Side s) const { return anchor_[int(s)]; }
    // With keep_margin false the margin is recomputed so the side stays where it is.
    void set_anchor(Side s, double a, bool keep_margin = false);
    double get_margin(Side s) const { return margin_[int(s)]; }
    void set_margin(Side s, double m) { margin_[int(s)] = m; }
    // Anchors only (margins unchanged unless keep_margins is false, then the rectangle stays).
    void set_anchors_preset(LayoutPreset p, bool keep_margins = false);
    // Anchors and margins: the control keeps its size and sits where the preset says (Wide
    // presets fill that span of the parent).
    void set_anchors_and_margins_preset(LayoutPreset p);

    // ---- container hints ----
    int size_flags_horizontal = SizeFlags::Fill;
    int size_flags_vertical = SizeFlags::Fill;
    double size_flags_stretch_ratio = 1.0;

    // ---- mouse ----
    MouseFilter mouse_filter = MouseFilter::Stop;
    // Local point inside the control (the default: inside 0..size).
    virtual bool has_point(Vector2 local) const;
    Vector2 get_local_mouse_position() const;

    // ---- focus ----
    FocusMode focus_mode = FocusMode::None;
    std::array<std::string, 4> focus_neighbour;  // by Side
    std::string focus_next, focus_previous;
    // Takes the keyboard focus (refused, with a line, when focus_mode is None or outside a tree).
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    // The control focus moves to from here for a direction: the neighbour path when it names a
    // focusable control, otherwise the nearest focusable control on screen in that direction.
    Control* find_focus_neighbour(Side s) const;
    Control* find_next_valid_focus() const;
    Control* find_prev_valid_focus() const;
    Control* get_focus_owner() const;
    // Shown, processing, in a tree, and able to take focus from the keyboard.
    bool is_focusable() const;

    // ---- input ----
    virtual void gui_input(const InputEvent& /*e*/) {}
    // Called when the control gains or loses the focus, before "focus_entered" / "focus_exited".
    virtual void focus_changed(bool /*focused*/) {}
    // Consumes the event being delivered (no other control or unhandled_input sees it).
    void accept_event();

    Transform2D get_transform() const override;
    Transform2D get_global_transform() const override;

    // Called by UiService's layout pass, parents before children (containers place children).
    virtual void layout_children() {}
    // Checks the size against the last pass and emits "resized" when it changed.
    void notify_layout();

    // Whether the control is drawn: visible in the tree and on a shown canvas layer.
    bool is_shown_on_screen() const;

private:
    void hook_service();
    Vector2 anchor_area() const;
    std::array<double, 4> anchor_{0, 0, 0, 0};
    std::array<double, 4> margin_{0, 0, 0, 0};
    Vector2 min_size_{};
    Vector2 scale_{1, 1};
    Vector2 pivot_{};
    double rotation_ = 0;
    Vector2 last_size_{-1, -1};
};

// Small look shared by the built-in widgets.
struct UiTheme {
    int font_size = 14;
    Color font_color{0.94f, 0.94f, 0.94f, 1};
    Color font_color_disabled{0.55f, 0.55f, 0.55f, 1};
    Color font_color_hover{1, 1, 1, 1};
    Color font_color_pressed{1, 0.9f, 0.55f, 1};
    Color panel{0.08f, 0.08f, 0.12f, 0.85f};
    Color panel_border{0.55f, 0.55f, 0.65f, 1};
    Color button_normal{0.22f, 0.22f, 0.3f, 1};
    Color button_hover{0.3f, 0.3f, 0.42f, 1};
    Color button_pressed{0.14f, 0.14f, 0.2f, 1};
    Color button_disabled{0.18f, 0.18f, 0.2f, 0.7f};
    Color focus{1, 0.85f, 0.3f, 1};
    Color progress_bg{0.12f, 0.12f, 0.16f, 1};
    Color progress_fg{0.35f, 0.75f, 0.4f, 1};
    Vector2 button_padding{8, 4};
    int separation = 4;
};
inline UiTheme& ui_theme() {
    static UiTheme t;
    return t;
}

}  // namespace mir
