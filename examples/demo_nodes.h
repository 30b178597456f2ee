// Nodes of the physics example (examples/content/scenes/Physics.json): a box the player steers
// and a lamp that lights while something stands in its area.
#pragma once

#include <string>

#include "engine/physics/area_2d.h"
#include "engine/physics/physics_body_2d.h"

namespace mir {

// DemoBox: a kinematic box steered by the interface actions: "ui_left" / "ui_right" walk,
// "ui_up" or "ui_accept" jump while on the floor. Gravity, move_and_slide with snap (down slopes
// and small steps) and stop-on-slope; it rides conveyors and lifts and pushes rigid bodies
// through move_and_slide. A child Sprite named "Sprite" faces the way it walks.
//
// Properties: speed (px/s, 120), jump_speed (px/s, 330), gravity (px/s², 900),
// snap_length (px, 8), floor_max_angle (degrees, 50), velocity (Vector2, px/s).
class DemoBox : public KinematicBody2D {
    MIR_CLASS(DemoBox, KinematicBody2D)
public:
    double speed = 120;
    double jump_speed = 330;
    double gravity = 900;
    double snap_length = 8;
    double floor_max_angle = 50;
    Vector2 velocity;

    void physics_process(double dt) override;
};

// DemoLamp: an area that lights a drawn lamp while at least one body is inside it. The node at
// `lamp` (relative to the area) takes `lit_color` or `unlit_color` as its modulate; the node at
// `glow` (optional) is shown only while lit. Emits lit_changed(lit) when the state flips.
class DemoLamp : public Area2D {
    MIR_CLASS(DemoLamp, Area2D)
public:
    std::string lamp = "Lamp";
    std::string glow;
    Color lit_color{1.0, 0.85, 0.3, 1.0};
    Color unlit_color{0.3, 0.3, 0.38, 1.0};

    bool is_lit() const { return inside_ > 0; }
    int bodies_inside() const { return inside_; }

    void ready() override;
    void exit_tree() override;

private:
    void recount();
    void apply();
    int inside_ = 0;
    bool connected_ = false;
};

}  // namespace mir
