// One spring of a pool's surface ("Objects/Eau/Scenes/Water_Spring"): a point that bobs about its
// rest height, all in pixels per frame. A body of "player", "ennemis" or "baril" entering its
// `Area2D` splashes it once (`splash(index, speed)`, speed = the body's `velocity.y` × 0.015),
// until another body splashes it or the hero leaves; a body without a `velocity` makes none.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/node2d.h"

namespace mir::game {

class Water_Spring : public Node2D {
    MIR_CLASS(Water_Spring, Node2D)
public:
    double velocity = 0;
    double force = 0;
    double height = 0;
    double target_height = 0;
    int64_t index = 0;
    double motion_factor = 0.015;
    NodeRef collided_with;

    void initialize(double x_position, int64_t id);
    // One frame's spring step toward the rest height.
    void water_update(double spring_constant, double dampening);
    void set_collision_width(double value);

    void _on_Area2D_body_entered(Node* body);
    void _on_Area2D_body_exited(Node* body);
    void ready() override;
};

}  // namespace mir::game
