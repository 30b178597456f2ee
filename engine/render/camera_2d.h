// Camera2D: what the world canvas shows. One camera is current per tree; its view becomes
// `tree.view()` (and the renderer's world transform) every tick.
//
// `zoom` is a pair of factors where values above 1 show more of the level (things look
// smaller). `offset` moves the view without moving the camera (shakes). Limits clamp the visible
// rectangle to the level (when the view is wider than the limits the right limit wins, taller the
// top one). With smoothing the view eases toward the camera by `smoothing_speed` x dt of the
// remaining distance per tick. The anchor is the screen centre ("drag center") or the top-left.
//
// `make_current()` takes the view (inside or outside the tree: a camera made current before it
// enters takes the view when it enters); `clear_current()` on the current camera leaves no camera
// current (the view goes back to identity); on any other camera it does nothing.
#pragma once

#include "engine/scene/node2d.h"

namespace mir {

class Camera2D : public Node2D {
    MIR_CLASS(Camera2D, Node2D)
public:
    enum AnchorMode { AnchorFixedTopLeft = 0, AnchorDragCenter = 1 };
    static constexpr int kNoLimit = 10000000;

    Camera2D() = default;

    Vector2 offset{};
    Vector2 zoom{1, 1};
    int anchor_mode = AnchorDragCenter;
    bool rotating = false;
    int limit_left = -kNoLimit, limit_top = -kNoLimit, limit_right = kNoLimit, limit_bottom = kNoLimit;
    bool limit_smoothed = false;
    bool smoothing_enabled = false;
    double smoothing_speed = 5.0;

    bool is_current() const { return current_; }
    void set_current(bool on);
    void make_current();
    void clear_current();

    // The eased camera position (before offset and limits) and the world point at the centre of
    // the screen after them.
    Vector2 get_camera_position() const { return smoothed_; }
    Vector2 get_camera_screen_center() const { return screen_center_; }
    // The world -> screen transform this camera gives.
    Transform2D get_view_transform() const { return view_; }
    // Jumps the smoothing to the target and refreshes the view.
    void reset_smoothing();
    void force_update_scroll();
    void align() { reset_smoothing(); }

    // Recomputes the view; `advance` runs one smoothing step of `dt` seconds.
    void update_view(bool advance, double dt);

    void enter_tree() override;
    void exit_tree() override;
    void internal_process(double dt) override;

private:
    friend class ViewService;
    void set_current_flag(bool on) { current_ = on; }
    bool current_ = false;
    bool first_ = true;
    Vector2 camera_pos_, smoothed_, screen_center_;
    Transform2D view_;
};

}  // namespace mir
