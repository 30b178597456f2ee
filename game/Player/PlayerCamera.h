// The camera the hero, the bicycles and the cars carry as their child `Camera2D`: an eased move
// up and zoom that camera zones ask for, and its reset. Shakes are the carrier's (they write the
// offset).
#pragma once

#include "engine/render/camera_2d.h"

namespace mir::game {

class PlayerCamera : public Camera2D {
    MIR_CLASS(PlayerCamera, Camera2D)
public:
    double zoom_speed = 0.02;  // fraction of the zoom difference per frame
    double min_zoom = 0.2;
    double max_zoom = 4.0;
    double move_speed = 5.0;  // fraction of the distance per second

    Vector2 target_zoom{1, 1};
    Vector2 start_zoom{1, 1};
    Vector2 target_position;
    bool moving = false;
    bool zooming = false;

    void move_camera_up_and_zoom(double zoom_factor, double move_distance);
    void reset_camera_position_and_zoom();
    // One ease step (the per-frame callback calls it).
    void ease(double dt);

    void enter_tree() override;
    void process(double dt) override { ease(dt); }

private:
    bool started_ = false;
};

}  // namespace mir::game
