// The circle-wipe mask: covers a rectangle with a colour except a circle at its centre.
//
// The circle is measured in screen heights so it stays round on any screen: its radius is
// `circle_size` x `screen_height` pixels when the rectangle is the screen (0 covers everything,
// 1.05 reveals all of a 640 x 360 screen, whose corners lie 1.02 heights from the centre). On a
// rectangle of another size the circle is stretched with it, as a shader over that rectangle
// would. A screen size of 0 (not set yet) counts as square.
//
// CircleWipe is the drawable node; the transition script drives it by name, like a shader:
// `set_shader_param("circle_size", 0.5)`, or a tween on the property "circle_size".
// draw_circle_wipe() is the same drawing for any canvas item (a full-screen control).
#pragma once

#include "engine/core/rect2.h"
#include "engine/scene/node2d.h"

namespace mir {

class Canvas;

// Radii of the uncovered ellipse inside `rect` (pixels).
Vector2 circle_wipe_radius(const Rect2& rect, double circle_size, double screen_width, double screen_height);
void draw_circle_wipe(Canvas& c, const Rect2& rect, double circle_size, double screen_width, double screen_height,
                      Color color);

class CircleWipe : public Node2D {
    MIR_CLASS(CircleWipe, Node2D)
public:
    Vector2 size{640, 360};
    Color color{0, 0, 0, 1};
    double circle_size = 1.05;
    double screen_width = 640;
    double screen_height = 360;

    // Shader-style access to the three parameters (unknown names: a logged no-op / nil).
    void set_shader_param(const std::string& name, const Value& v);
    Value get_shader_param(const std::string& name) const;
    // Copies the viewport's logical size into screen_width / screen_height.
    void update_size();

    void draw(Canvas& c) override;
};

}  // namespace mir
