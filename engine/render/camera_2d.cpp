/*
 * Turns a camera node's position, offset, zoom, limits and smoothing into a world-to-screen
 * transform, and tells the tree's ViewService when this camera takes or gives up the view. The
 * maths sits in update_view, which the tick, the entry into the tree and the forced refreshes all
 * go through. Only the tick moves the smoothing forward; the others recompute from the state
 * already held.
 */
#include "engine/render/camera_2d.h"

#include <algorithm>

#include "engine/render/view.h"

namespace mir {

void Camera2D::set_current(bool on) {
    if (on) make_current();
    else clear_current();
}

void Camera2D::make_current() {
    current_ = true;
    if (is_inside_tree()) get_tree()->service<ViewService>().camera_make_current(this);
}

void Camera2D::clear_current() {
    if (!current_) return;
    current_ = false;
    if (is_inside_tree()) get_tree()->service<ViewService>().camera_release(this);
}

void Camera2D::enter_tree() {
    set_process_internal(true);
    first_ = true;
    // The view is computed before the service is told, so view_ already fits the node's place in
    // this tree when the camera takes over.
    update_view(false, 0);
    if (current_) get_tree()->service<ViewService>().camera_make_current(this);
}

void Camera2D::exit_tree() {
    // The flag stays: a camera that comes back into the tree takes the view again.
    if (current_) get_tree()->service<ViewService>().camera_release(this);
}

void Camera2D::internal_process(double dt) {
    // Runs for a camera that is not current too, so its smoothing keeps up and a later switch does
    // not start from a stale position.
    update_view(true, dt);
    if (current_) get_tree()->service<ViewService>().refresh_view();
}

void Camera2D::reset_smoothing() {
    smoothed_ = camera_pos_ = get_global_transform().origin;
    force_update_scroll();
}

void Camera2D::force_update_scroll() {
    update_view(false, 0);
    if (current_ && is_inside_tree()) get_tree()->service<ViewService>().refresh_view();
}

void Camera2D::update_view(bool advance, double dt) {
    const Vector2 screen{kViewportWidth, kViewportHeight};
    const Vector2 target = get_global_transform().origin;
    const Vector2 anchor = anchor_mode == AnchorDragCenter ? screen * 0.5 * zoom : Vector2{};
    auto limit_rect = [&](Rect2& r) {
        // The order settles limits narrower than the view: with limits 0 to 500 and a 640 wide
        // view, the left test gives 0 and the right test then moves it to -140.
        if (r.position.x < limit_left) r.position.x = limit_left;
        if (r.position.x + r.size.x > limit_right) r.position.x = limit_right - r.size.x;
        if (r.position.y + r.size.y > limit_bottom) r.position.y = limit_bottom - r.size.y;
        if (r.position.y < limit_top) r.position.y = limit_top;
    };
    // The first update after entering a tree starts the smoothing at the target, so the view does
    // not slide in from an old position.
    if (first_) {
        camera_pos_ = smoothed_ = target;
        first_ = false;
    } else {
        camera_pos_ = target;
        if (smoothing_enabled && limit_smoothed) {
            // Ease toward the limited position rather than jumping at the limit.
            Rect2 r{camera_pos_ - anchor + offset, screen * zoom};
            Rect2 limited = r;
            limit_rect(limited);
            camera_pos_ += limited.position - r.position;
        }
        if (smoothing_enabled) {
            if (advance) {
                // At speed 5 and dt 0.02 the step is 0.1, so 100 pixels of distance shrink to 90.
                // The clamp stops a long tick from overshooting the target.
                double c = std::clamp(smoothing_speed * dt, 0.0, 1.0);
                smoothed_ = smoothed_ + (camera_pos_ - smoothed_) * c;
            }
        } else {
            smoothed_ = camera_pos_;
        }
    }
    Rect2 r{smoothed_ - anchor + offset, screen * zoom};
    // Here the limits move only the rectangle; smoothed_ keeps its own value and may lie beyond
    // them.
    if (!smoothing_enabled || !limit_smoothed) limit_rect(r);
    screen_center_ = r.position + r.size * 0.5;
    Transform2D xf = Transform2D::make(r.position, rotating ? get_global_rotation() : 0.0, zoom);
    if (rotating) {
        // Rotate about the screen centre.
        Transform2D rot = Transform2D::make({}, get_global_rotation(), {1, 1});
        // Places the origin so that the middle of the screen still maps to screen_center_ at any
        // angle.
        xf.origin = screen_center_ - rot.basis_xform(screen * 0.5 * zoom);
    }
    view_ = xf.affine_inverse();
}

MIR_REGISTER_ENGINE(Camera2D, "Camera2D") {
    // Goes through set_current rather than the bare flag, so that the service hears of the change.
    c.property(
        "current", &Camera2D::is_current, [](Camera2D& n, const Value& v) { n.set_current(v.as_bool()); },
        Value::Type::Bool);
    c.property("offset", &Camera2D::offset);
    c.property("zoom", &Camera2D::zoom);
    c.property("anchor_mode", &Camera2D::anchor_mode);
    c.property("rotating", &Camera2D::rotating);
    c.property("limit_left", &Camera2D::limit_left);
    c.property("limit_top", &Camera2D::limit_top);
    c.property("limit_right", &Camera2D::limit_right);
    c.property("limit_bottom", &Camera2D::limit_bottom);
    c.property("limit_smoothed", &Camera2D::limit_smoothed);
    c.property("smoothing_enabled", &Camera2D::smoothing_enabled);
    c.property("smoothing_speed", &Camera2D::smoothing_speed);
    c.method("make_current", &Camera2D::make_current);
    c.method("clear_current", &Camera2D::clear_current);
    c.method("is_current", &Camera2D::is_current);
    c.method("get_camera_position", &Camera2D::get_camera_position);
    c.method("get_camera_screen_center", &Camera2D::get_camera_screen_center);
    c.method("reset_smoothing", &Camera2D::reset_smoothing);
    c.method("force_update_scroll", &Camera2D::force_update_scroll);
    c.method("align", &Camera2D::align);
}

}  // namespace mir
