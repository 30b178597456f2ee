/*
 * Eases a camera toward a target position and zoom. The two requests, move_camera_up_and_zoom and
 * reset_camera_position_and_zoom, only set targets and raise the moving and zooming flags; process
 * then calls ease each frame, which closes the gap and drops each flag on arrival. enter_tree must
 * run first, since both requests rely on the start_zoom it records.
 */
#include "game/Player/PlayerCamera.h"

namespace mir::game {

void PlayerCamera::enter_tree() {
    Camera2D::enter_tree();
    if (started_) return;  // a camera handed back and forth keeps its first reference
    started_ = true;
    start_zoom = zoom;
    target_zoom = zoom;
    target_position = get_position();
}

void PlayerCamera::move_camera_up_and_zoom(double zoom_factor, double move_distance) {
    target_position = get_position() + Vector2{0, -move_distance};
    // The factor applies to start_zoom, so repeated calls do not compound: from (1, 1), 0.5 gives
    // (0.5, 0.5) every time.
    Vector2 z = start_zoom * zoom_factor;
    auto inside = [this](double v) { return v >= min_zoom && v <= max_zoom; };
    if (!inside(z.x) || !inside(z.y)) return;
    target_zoom = z;
    moving = zooming = true;
}

void PlayerCamera::reset_camera_position_and_zoom() {
    target_position = {0, 0};
    target_zoom = start_zoom;
    moving = zooming = true;
}

void PlayerCamera::ease(double dt) {
    if (!moving && !zooming) return;
    Vector2 p = get_position();
    p = p.lerp(target_position, move_speed * dt);
    zoom = zoom.lerp(target_zoom, zoom_speed);
    if (p.distance_to(target_position) < 0.3) {
        p = target_position;
        moving = false;
    }
    // A lerp only approaches its target, so the last stretch is snapped; going from (1, 1) to
    // (0.5, 0.5) at 0.02 takes 211 frames.
    if (zoom.distance_to(target_zoom) < 0.01) {
        zoom = target_zoom;
        zooming = false;
    }
    set_position(p);
}

MIR_REGISTER_SCRIPT(PlayerCamera, "Player/PlayerCamera") {
    c.property("zoom_speed", &PlayerCamera::zoom_speed).exported();
    c.property("min_zoom", &PlayerCamera::min_zoom).exported();
    c.property("max_zoom", &PlayerCamera::max_zoom).exported();
    c.property("move_speed", &PlayerCamera::move_speed).exported();
    c.property("target_zoom", &PlayerCamera::target_zoom);
    c.property("start_zoom", &PlayerCamera::start_zoom);
    c.property("target_position", &PlayerCamera::target_position);
    c.property("moving", &PlayerCamera::moving);
    c.property("zooming", &PlayerCamera::zooming);
    c.method("move_camera_up_and_zoom", &PlayerCamera::move_camera_up_and_zoom);
    c.method("reset_camera_position_and_zoom", &PlayerCamera::reset_camera_position_and_zoom);
}

}  // namespace mir::game
