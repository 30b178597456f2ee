/*
 * Stores a control's rectangle as four anchors (fractions of the parent's size) and four margins
 * (pixels from those anchor points), and computes position and size from them on request. Setters
 * work backwards, solving for the margins that give the wanted rectangle under the current
 * anchors. Transforms build on that position, and the screen rectangles made from them drive the
 * directional focus search. The focus owner is kept by UiService, so the focus methods here ask or
 * tell that service. The last part registers the properties, methods and signals under their
 * script names.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/value_util.h"
#include "engine/render/view.h"
#include "engine/ui/ui_service.h"

namespace mir {

namespace {

// Lists a control before its descendants and siblings in child order, which is the order
// cycle_focus walks. Hidden and unfocusable controls are included, so callers must filter.
void collect_controls(Node* n, std::vector<Control*>& out) {
    if (n->has_kind(Node::KIND_CONTROL)) out.push_back(static_cast<Control*>(n));
    for (size_t i = 0; i < n->get_child_count(); ++i) collect_controls(n->get_child(i), out);
}

// The y axis points down, so Top is negative.
Vector2 side_dir(Side s) {
    switch (s) {
        case Side::Left: return {-1, 0};
        case Side::Top: return {0, -1};
        case Side::Right: return {1, 0};
        default: return {0, 1};
    }
}

// Anchors (left, top, right, bottom) of each preset.
std::array<double, 4> preset_anchors(LayoutPreset p) {
    // Where the two anchors of an axis are equal the control hangs on one point and keeps its own
    // size on that axis; where they are 0 and 1 it stretches with the parent. A value outside the
    // enum falls through to the top-left anchors.
    switch (p) {
        case LayoutPreset::TopLeft: return {0, 0, 0, 0};
        case LayoutPreset::TopRight: return {1, 0, 1, 0};
        case LayoutPreset::BottomLeft: return {0, 1, 0, 1};
        case LayoutPreset::BottomRight: return {1, 1, 1, 1};
        case LayoutPreset::CenterLeft: return {0, 0.5, 0, 0.5};
        case LayoutPreset::CenterTop: return {0.5, 0, 0.5, 0};
        case LayoutPreset::CenterRight: return {1, 0.5, 1, 0.5};
        case LayoutPreset::CenterBottom: return {0.5, 1, 0.5, 1};
        case LayoutPreset::Center: return {0.5, 0.5, 0.5, 0.5};
        case LayoutPreset::LeftWide: return {0, 0, 0, 1};
        case LayoutPreset::TopWide: return {0, 0, 1, 0};
        case LayoutPreset::RightWide: return {1, 0, 1, 1};
        case LayoutPreset::BottomWide: return {0, 1, 1, 1};
        case LayoutPreset::VCenterWide: return {0.5, 0, 0.5, 1};
        case LayoutPreset::HCenterWide: return {0, 0.5, 1, 0.5};
        case LayoutPreset::Wide: return {0, 0, 1, 1};
    }
    return {0, 0, 0, 0};
}

}  // namespace

// ---- rectangle ------------------------------------------------------------------------------

Control* Control::get_parent_control() const {
    Node* p = get_parent();
    return p && p->has_kind(KIND_CONTROL) ? static_cast<Control*>(p) : nullptr;
}

Vector2 Control::get_parent_area_size() const {
    // A parent that is not a Control has no size to offer, so the viewport size stands in for it.
    if (Control* p = get_parent_control()) return p->get_size();
    return {double(kViewportWidth), double(kViewportHeight)};
}

// The parent's size is only needed when an anchor is off zero (children of containers and plain
// rectangles skip it, which keeps a layout pass linear).
Vector2 Control::anchor_area() const {
    for (double a : anchor_)
        if (a != 0) return get_parent_area_size();
    // Zero does no harm here, since it is only multiplied by anchors that are all zero.
    return {};
}

// With a left anchor of 0.5, a parent 400 wide and a left margin of -50, x is 200 - 50 = 150.
Vector2 Control::get_position() const {
    Vector2 pa = anchor_area();
    return {anchor_[0] * pa.x + margin_[0], anchor_[1] * pa.y + margin_[1]};
}

// Before the minimum is applied, and possibly negative. Anchors 0.5 and 1 with margins 10 and -10
// in a parent 400 wide give 200 - 10 - 10 = 180.
Vector2 Control::get_raw_size() const {
    Vector2 pa = anchor_area();
    return {(anchor_[2] - anchor_[0]) * pa.x + margin_[2] - margin_[0],
            (anchor_[3] - anchor_[1]) * pa.y + margin_[3] - margin_[1]};
}

// The minimum is applied on reading and the margins stay as they are. A control forced larger
// therefore grows right and down from its position, and shrinks back once the minimum drops.
Vector2 Control::get_size() const {
    Vector2 s = get_raw_size();
    Vector2 m = get_combined_minimum_size();
    return {std::max(s.x, m.x), std::max(s.y, m.y)};
}

// Combines what the content needs (the virtual get_minimum_size) with the custom minimum. The
// clamp at 0 means sizes from get_size are never negative, which notify_layout relies on.
Vector2 Control::get_combined_minimum_size() const {
    Vector2 m = get_minimum_size();
    return {std::max(std::max(m.x, min_size_.x), 0.0), std::max(std::max(m.y, min_size_.y), 0.0)};
}

// The inverse of get_position and get_raw_size, with the anchors left alone. For anchors 0.5 and 1
// in a parent 400 wide, a rectangle at x 150 and 100 wide gets margins 150 - 200 = -50 and 250 -
// 400 = -150.
void Control::set_rect(const Rect2& r) {
    Vector2 pa = anchor_area();
    margin_[0] = r.position.x - anchor_[0] * pa.x;
    margin_[1] = r.position.y - anchor_[1] * pa.y;
    margin_[2] = r.position.x + r.size.x - anchor_[2] * pa.x;
    margin_[3] = r.position.y + r.size.y - anchor_[3] * pa.y;
}

// Writes back the size as get_size reports it, so a size raised by the minimum becomes the stored
// one.
void Control::set_position(Vector2 p) { set_rect({p, get_size()}); }

void Control::set_size(Vector2 s) { set_rect({get_position(), s}); }

// Only the parent's transform is applied. The control's own scale and rotation turn about the
// pivot and are not reflected, so this can differ from where the drawn corner lands.
Vector2 Control::get_global_position() const {
    const CanvasItem* p = parent_item();
    return p ? p->get_global_transform().xform(get_position()) : get_position();
}

void Control::set_global_position(Vector2 g) {
    const CanvasItem* p = parent_item();
    if (!p) {
        set_position(g);
        return;
    }
    Transform2D t = p->get_global_transform();
    // A parent scaled to zero on an axis has no inverse transform, so the position is left
    // unchanged.
    if (std::abs(t.determinant()) < 1e-12) return;
    set_position(t.affine_inverse().xform(g));
}

// The upright box around the four transformed corners. For a rotated control it is larger than the
// control itself.
Rect2 Control::get_screen_rect() const {
    Transform2D t = item_to_screen(this);
    Vector2 s = get_size();
    Vector2 pts[4] = {t.xform({0, 0}), t.xform({s.x, 0}), t.xform({0, s.y}), t.xform(s)};
    Vector2 lo = pts[0], hi = pts[0];
    for (auto& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

// Shifts the pivot to the origin, scales and rotates, then moves it to position + pivot, so the
// pivot point stays put. With pivot (10, 10) and scale 2 the local origin lands at position - (10,
// 10).
Transform2D Control::get_transform() const {
    Transform2D t = Transform2D::make(get_position() + pivot_, rotation_, scale_);
    Transform2D back;
    back.origin = -pivot_;
    return t * back;
}

Transform2D Control::get_global_transform() const {
    const CanvasItem* p = parent_item();
    Transform2D local = get_transform();
    return p ? p->get_global_transform() * local : local;
}

// ---- anchors --------------------------------------------------------------------------------

void Control::set_anchor(Side s, double a, bool keep_margin) {
    int i = int(s);
    // Without keep_margin the edge stays where it is and the margin absorbs the change: in a range
    // of 400, an edge at anchor 0 and margin 100 moved to anchor 1 gets margin -300. With
    // keep_margin the margin stays and the edge moves.
    if (!keep_margin) {
        // Must ask for the parent's size directly. anchor_area returns zero while all anchors are
        // 0, and the new anchor may be the first that is not.
        Vector2 pa = get_parent_area_size();
        double range = (i == 0 || i == 2) ? pa.x : pa.y;
        double at = anchor_[size_t(i)] * range + margin_[size_t(i)];
        anchor_[size_t(i)] = a;
        margin_[size_t(i)] = at - a * range;
    } else {
        anchor_[size_t(i)] = a;
    }
}

void Control::set_anchors_preset(LayoutPreset p, bool keep_margins) {
    auto a = preset_anchors(p);
    // Each side is converted using its own anchor and margin only, so the order of the sides does
    // not matter.
    for (int i = 0; i < 4; ++i) set_anchor(Side(i), a[size_t(i)], keep_margins);
}

void Control::set_anchors_and_margins_preset(LayoutPreset p) {
    // The size has to be read before the anchors are replaced, as it depends on them.
    Vector2 s = get_size();
    auto a = preset_anchors(p);
    anchor_ = a;
    auto axis = [&](int lo, int hi, double size) {
        // Differing anchors mean the axis fills the parent's span exactly, and the old size on
        // that axis is dropped. Otherwise the size is kept and laid inward from the near edge, the
        // far edge or around the middle.
        if (a[size_t(lo)] != a[size_t(hi)]) {
            margin_[size_t(lo)] = 0;
            margin_[size_t(hi)] = 0;
        } else if (a[size_t(lo)] == 0) {
            margin_[size_t(lo)] = 0;
            margin_[size_t(hi)] = size;
        } else if (a[size_t(lo)] == 1) {
            margin_[size_t(lo)] = -size;
            margin_[size_t(hi)] = 0;
        } else {
            // Rounding the half keeps whole sizes on whole margins: a size of 101 gives -50 and
            // 51.
            margin_[size_t(lo)] = -std::floor(size / 2);
            margin_[size_t(hi)] = margin_[size_t(lo)] + size;
        }
    };
    axis(0, 2, s.x);
    axis(1, 3, s.y);
}

// ---- mouse ----------------------------------------------------------------------------------

bool Control::has_point(Vector2 local) const { return Rect2({0, 0}, get_size()).has_point(local); }

// Returns the zero vector when there is no view service or the transform cannot be inverted, which
// a caller cannot tell apart from a pointer at the control's corner.
Vector2 Control::get_local_mouse_position() const {
    ViewService* vs = view_service_of(this);
    if (!vs) return {};
    Transform2D t = item_to_screen(this);
    if (std::abs(t.determinant()) < 1e-12) return {};
    return t.affine_inverse().xform(vs->viewport().mouse_position);
}

bool Control::is_shown_on_screen() const {
    if (!is_visible_in_tree()) return false;
    // The walk looks for hidden canvas layers among the ancestors. The cheap kind test comes
    // first, so the dynamic_cast runs only on nodes that are not canvas items.
    for (Node* p = get_parent(); p; p = p->get_parent())
        if (!p->has_kind(KIND_CANVAS_ITEM))
            if (auto* l = dynamic_cast<CanvasLayer*>(p); l && !l->visible) return false;
    return true;
}

// ---- focus ----------------------------------------------------------------------------------

void Control::grab_focus() {
    if (!is_inside_tree()) {
        log_error("grab_focus: '" + get_name() + "' is not in a tree");
        return;
    }
    if (focus_mode == FocusMode::None) {
        log_warning("grab_focus: '" + get_name() + "' has focus mode none");
        return;
    }
    if (UiService* ui = UiService::of(this)) ui->set_focus(this);
}

void Control::release_focus() {
    // Without this check, a control that does not own the focus would clear it for the one that
    // does.
    if (!has_focus()) return;
    if (UiService* ui = UiService::of(this)) ui->set_focus(nullptr);
}

bool Control::has_focus() const {
    UiService* ui = UiService::of(this);
    return ui && ui->focus_owner() == this;
}

Control* Control::get_focus_owner() const {
    UiService* ui = UiService::of(this);
    return ui ? ui->focus_owner() : nullptr;
}

// Used by the directional search and by cycling, so controls with focus mode Click are skipped
// there. They can still be reached through an explicit neighbour path or grab_focus.
bool Control::is_focusable() const {
    return is_inside_tree() && focus_mode == FocusMode::All && is_shown_on_screen() && can_process();
}

namespace {
// A control named by a neighbour path may take focus when it is shown and not set to none.
Control* usable_target(const Control* from, const std::string& path) {
    // The path is resolved relative to the control that holds it. Null makes the caller fall back
    // to its own search, so a path to a hidden control does not block navigation.
    if (path.empty()) return nullptr;
    auto* c = dynamic_cast<Control*>(from->get_node_or_null(path));
    if (!c || c == from || c->focus_mode == FocusMode::None || !c->is_shown_on_screen() || !c->can_process())
        return nullptr;
    return c;
}
}  // namespace

Control* Control::find_focus_neighbour(Side s) const {
    if (Control* c = usable_target(this, focus_neighbour[size_t(s)])) return c;
    SceneTree* t = get_tree();
    if (!t) return nullptr;
    std::vector<Control*> all;
    collect_controls(t->root(), all);

    const Vector2 d = side_dir(s);
    const bool horizontal = d.y == 0;
    const Rect2 me = get_screen_rect();
    const Vector2 mc = me.center();
    // How far a rectangle reaches along d (its leading edge) and where it starts (trailing edge).
    auto lead = [&](const Rect2& r) {
        // Left and up are negated so that a larger value always means further along d. Going left,
        // a rectangle from x 50 to 90 has lead -50 and back -90.
        return horizontal ? (d.x > 0 ? r.end().x : -r.position.x) : (d.y > 0 ? r.end().y : -r.position.y);
    };
    auto back = [&](const Rect2& r) {
        return horizontal ? (d.x > 0 ? r.position.x : -r.end().x) : (d.y > 0 ? r.position.y : -r.end().y);
    };
    const double my_lead = lead(me);

    Control* best = nullptr;
    double best_score = std::numeric_limits<double>::max(), best_center = best_score;
    // First pass: rectangles wholly ahead, by the gap between the rectangles. Second pass (only
    // when the first finds nothing): rectangles whose centre is ahead, by centre offsets.
    for (int pass = 0; pass < 2 && !best; ++pass) {
        for (Control* c : all) {
            if (c == this || !c->is_focusable()) continue;
            Rect2 r = c->get_screen_rect();
            Vector2 delta = r.center() - mc;
            double along_c = delta.dot(d);
            double lat_c = std::abs(horizontal ? delta.y : delta.x);
            double score;
            if (pass == 0) {
                double gap = back(r) - my_lead;
                // The small tolerance keeps touching rectangles in the running despite rounding;
                // the slight negative gap then counts as 0 in the score.
                if (gap < -0.01) continue;
                // The distance sideways is 0 while the two rectangles overlap on that axis. A
                // candidate 20 ahead and 30 aside scores about 36.
                double lat_gap = horizontal ? std::max({0.0, r.position.y - me.end().y, me.position.y - r.end().y})
                                            : std::max({0.0, r.position.x - me.end().x, me.position.x - r.end().x});
                score = std::hypot(std::max(gap, 0.0), lat_gap);
            } else {
                if (along_c <= 0.5) continue;
                // Sideways offset costs double, so a control 55 straight ahead (55) beats one 40
                // ahead and 10 aside (60).
                score = along_c + 2 * lat_c;
            }
            double center = along_c + 2 * lat_c;
            // Equal scores are settled by the centres, which favours the better aligned control.
            // If those tie as well, the earlier one in the tree stays.
            if (score < best_score - 1e-9 || (std::abs(score - best_score) <= 1e-9 && center < best_center)) {
                best = c;
                best_score = score;
                best_center = center;
            }
        }
    }
    return best;
}

// The next (step 1) or previous (step -1) focusable control in tree order, wrapping around.
static Control* cycle_focus(const Control* from, int step) {
    SceneTree* t = from->get_tree();
    if (!t) return nullptr;
    std::vector<Control*> all;
    collect_controls(t->root(), all);
    auto it = std::find(all.begin(), all.end(), from);
    if (it == all.end()) return nullptr;
    const size_t n = all.size(), start = size_t(it - all.begin());
    // Starting at 1 and stopping before n visits every other control once and never returns the
    // starting one.
    for (size_t k = 1; k < n; ++k) {
        // Stepping back is done by adding n - k, which avoids an unsigned value below zero: with n
        // = 5, start 0 and k = 1 the index is 4.
        Control* c = all[(start + (step > 0 ? k : n - k)) % n];
        if (c->is_focusable()) return c;
    }
    return nullptr;
}

// An explicit focus_next path takes precedence over tree order, as long as its target is usable.
Control* Control::find_next_valid_focus() const {
    if (Control* c = usable_target(this, focus_next)) return c;
    return cycle_focus(this, 1);
}

Control* Control::find_prev_valid_focus() const {
    if (Control* c = usable_target(this, focus_previous)) return c;
    return cycle_focus(this, -1);
}

// ---- input and layout -----------------------------------------------------------------------

void Control::accept_event() {
    if (UiService* ui = UiService::of(this)) ui->accept_current();
    set_input_as_handled();
}

void Control::notify_layout() {
    Vector2 s = get_size();
    // A negative width marks that no size has been recorded yet, which a real size cannot be. The
    // first call only records the size and emits nothing.
    if (last_size_.x < 0) {
        last_size_ = s;
        return;
    }
    if (s != last_size_) {
        // Stored before the signal goes out, so a handler that leads to another call here is
        // compared with the new size and does not emit the same change again.
        last_size_ = s;
        emit_signal("resized");
    }
}

Control::Control() {
    add_kind(KIND_CONTROL);
    hook_service();
}

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    add_kind(KIND_CONTROL);
    hook_service();
}

void Control::hook_service() {
    // The ui service must exist before the first event reaches the tree; game classes that
    // override enter_tree need not remember it.
    connect("tree_entered", Callable([this](const Args&) {
                if (SceneTree* t = get_tree()) t->service<UiService>();
            }));
}

// ---- registration ---------------------------------------------------------------------------

namespace {
// The side is a template parameter, so the accessor lambdas need no capture.
template <int I>
void anchor_prop(ClassBuilder<Control>& c, const char* anchor) {
    // Setting an anchor through the property keeps the margin. Anchors and margins can then be
    // assigned in any order with the same result.
    c.property(
        anchor, [](const Control& n) { return n.get_anchor(Side(I)); },
        [](Control& n, const Value& v) { n.set_anchor(Side(I), v.as_float(), true); }, Value::Type::Float);
}
template <int I>
void margin_prop(ClassBuilder<Control>& c, const char* margin) {
    c.property(
        margin, [](const Control& n) { return n.get_margin(Side(I)); },
        [](Control& n, const Value& v) { n.set_margin(Side(I), v.as_float()); }, Value::Type::Float);
}
template <int I>
void neighbour_prop(ClassBuilder<Control>& c, const char* name) {
    c.property(
        name, [](const Control& n) { return n.focus_neighbour[I]; },
        [](Control& n, const Value& v) { n.focus_neighbour[I] = v.as_string(); }, Value::Type::String);
}
}  // namespace

MIR_REGISTER_ENGINE(Control, "Control") {
    anchor_prop<0>(c, "anchor_left");
    anchor_prop<1>(c, "anchor_top");
    anchor_prop<2>(c, "anchor_right");
    anchor_prop<3>(c, "anchor_bottom");
    margin_prop<0>(c, "margin_left");
    margin_prop<1>(c, "margin_top");
    margin_prop<2>(c, "margin_right");
    margin_prop<3>(c, "margin_bottom");
    // Marked derived because the value is computed from the anchors and margins registered above;
    // setting it rewrites the margins.
    c.property(
         "rect_position", &Control::get_position, [](Control& n, const Value& v) { n.set_position(v.as_vector2()); },
         Value::Type::Vector2)
        .derived();
    c.property(
         "rect_size", &Control::get_size, [](Control& n, const Value& v) { n.set_size(v.as_vector2()); },
         Value::Type::Vector2)
        .derived();
    c.property(
         "rect_global_position", &Control::get_global_position,
         [](Control& n, const Value& v) { n.set_global_position(v.as_vector2()); }, Value::Type::Vector2)
        .derived();
    c.property(
        "rect_min_size", &Control::get_custom_minimum_size,
        [](Control& n, const Value& v) { n.set_custom_minimum_size(v.as_vector2()); }, Value::Type::Vector2);
    c.property(
        "rect_scale", &Control::get_scale, [](Control& n, const Value& v) { n.set_scale(v.as_vector2()); },
        Value::Type::Vector2);
    c.property(
        "rect_pivot_offset", &Control::get_pivot_offset,
        [](Control& n, const Value& v) { n.set_pivot_offset(v.as_vector2()); }, Value::Type::Vector2);
    // The property is in degrees while the control stores radians, so 90 becomes pi / 2.
    c.property(
        "rect_rotation", [](const Control& n) { return n.get_rotation() * 180.0 / M_PI; },
        [](Control& n, const Value& v) { n.set_rotation(v.as_float() * M_PI / 180.0); }, Value::Type::Float);
    // Shorter names for the same values (tweens and code that say "scale" or "size").
    c.property(
         "position", &Control::get_position, [](Control& n, const Value& v) { n.set_position(v.as_vector2()); },
         Value::Type::Vector2)
        .derived();
    c.property(
         "size", &Control::get_size, [](Control& n, const Value& v) { n.set_size(v.as_vector2()); },
         Value::Type::Vector2)
        .derived();
    c.property(
         "scale", &Control::get_scale, [](Control& n, const Value& v) { n.set_scale(v.as_vector2()); },
         Value::Type::Vector2)
        .derived();
    c.property(
         "pivot_offset", &Control::get_pivot_offset,
         [](Control& n, const Value& v) { n.set_pivot_offset(v.as_vector2()); }, Value::Type::Vector2)
        .derived();
    c.property("size_flags_horizontal", &Control::size_flags_horizontal);
    c.property("size_flags_vertical", &Control::size_flags_vertical);
    c.property("size_flags_stretch_ratio", &Control::size_flags_stretch_ratio);
    c.property("mouse_filter", &Control::mouse_filter);
    c.property("focus_mode", &Control::focus_mode);
    neighbour_prop<0>(c, "focus_neighbour_left");
    neighbour_prop<1>(c, "focus_neighbour_top");
    neighbour_prop<2>(c, "focus_neighbour_right");
    neighbour_prop<3>(c, "focus_neighbour_bottom");
    c.property("focus_next", &Control::focus_next);
    c.property("focus_previous", &Control::focus_previous);

    c.method("grab_focus", &Control::grab_focus);
    c.method("release_focus", &Control::release_focus);
    c.method("has_focus", &Control::has_focus);
    c.method("get_focus_owner", &Control::get_focus_owner);
    c.method("get_size", &Control::get_size);
    c.method("set_size", &Control::set_size);
    c.method("get_position", &Control::get_position);
    c.method("set_position", &Control::set_position);
    c.method("get_global_position", &Control::get_global_position);
    c.method("set_global_position", &Control::set_global_position);
    c.method("get_minimum_size", &Control::get_minimum_size);
    c.method("get_combined_minimum_size", &Control::get_combined_minimum_size);
    c.method("get_local_mouse_position", &Control::get_local_mouse_position);
    c.method("accept_event", &Control::accept_event);
    c.method_raw("get_rect", [](Control& n, const Args&) { return rect_to_value(n.get_rect()); });
    c.method_raw("get_global_rect", [](Control& n, const Args&) { return rect_to_value(n.get_global_rect()); });
    // The number is clamped to the range 0 to 15 before the cast, so 99 acts as 15. Leaving out
    // the second argument means false, which recomputes the margins and keeps the edges in place.
    c.method_raw("set_anchors_preset", [](Control& n, const Args& a) {
        if (!a.empty())
            n.set_anchors_preset(LayoutPreset(std::clamp<int64_t>(a[0].as_int(), 0, 15)),
                                 a.size() > 1 && a[1].as_bool());
        return Value();
    });
    c.method_raw("set_anchors_and_margins_preset", [](Control& n, const Args& a) {
        if (!a.empty()) n.set_anchors_and_margins_preset(LayoutPreset(std::clamp<int64_t>(a[0].as_int(), 0, 15)));
        return Value();
    });
    c.signal("resized");
    c.signal("focus_entered");
    c.signal("focus_exited");
    c.signal("mouse_entered");
    c.signal("mouse_exited");
    c.signal("minimum_size_changed");
}

}  // namespace mir
