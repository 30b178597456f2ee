/*
 * Turns a circle size measured in screen heights into ellipse radii and paints the part of a
 * rectangle that lies outside that ellipse. The node's draw hands its own fields to the free
 * function, which other canvas items can call directly. Scripts reach the same three fields as
 * properties or through the shader-style setter and getter, so either route changes what the next
 * draw shows.
 */
#include "engine/render/circle_wipe.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/view.h"

namespace mir {

Vector2 circle_wipe_radius(const Rect2& rect, double circle_size, double screen_width, double screen_height) {
    if (!std::isfinite(circle_size) || circle_size <= 0) return {};
    // A 640 x 360 screen gives 1.778, so a circle_size of 0.5 on a rectangle of that size yields
    // 180 for both radii. The finite test catches a quotient that overflows, which then counts as
    // square.
    double ratio = screen_width > 0 && screen_height > 0 && std::isfinite(screen_width / screen_height)
                       ? screen_width / screen_height
                       : 1.0;
    // Distance in rectangle units: dx * ratio across, dy down; covered where it reaches circle_size.
    return {circle_size * rect.size.x / ratio, circle_size * rect.size.y};
}

void draw_circle_wipe(Canvas& c, const Rect2& rect, double circle_size, double screen_width, double screen_height,
                      Color color) {
    if (rect.size.x <= 0 || rect.size.y <= 0 || color.a <= 0) return;
    Vector2 r = circle_wipe_radius(rect, circle_size, screen_width, screen_height);
    // Zero radii mean there is no opening, so the whole rectangle is filled instead of cutting out
    // an empty ellipse.
    if (r.x <= 0 || r.y <= 0) {
        c.draw_rect(rect, color);
        return;
    }
    c.draw_cover_outside_ellipse(rect, rect.center(), r, color);
}

void CircleWipe::set_shader_param(const std::string& name, const Value& v) {
    if (name == "circle_size") circle_size = v.as_float();
    else if (name == "screen_width") screen_width = v.as_float();
    else if (name == "screen_height") screen_height = v.as_float();
    else log_error("CircleWipe '" + get_name() + "': no shader parameter '" + name + "'");
}

Value CircleWipe::get_shader_param(const std::string& name) const {
    if (name == "circle_size") return circle_size;
    if (name == "screen_width") return screen_width;
    if (name == "screen_height") return screen_height;
    return {};
}

void CircleWipe::update_size() {
    screen_width = kViewportWidth;
    screen_height = kViewportHeight;
}

void CircleWipe::draw(Canvas& c) {
    draw_circle_wipe(c, {{0, 0}, size}, circle_size, screen_width, screen_height, color);
}

MIR_REGISTER_ENGINE(CircleWipe, "CircleWipe") {
    c.property("size", &CircleWipe::size);
    c.property("color", &CircleWipe::color);
    c.property("circle_size", &CircleWipe::circle_size);
    c.property("screen_width", &CircleWipe::screen_width);
    c.property("screen_height", &CircleWipe::screen_height);
    c.method("set_shader_param", &CircleWipe::set_shader_param);
    c.method("get_shader_param", &CircleWipe::get_shader_param);
    c.method("update_size", &CircleWipe::update_size);
}

}  // namespace mir
