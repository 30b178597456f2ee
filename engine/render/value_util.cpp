/*
 * Converts between loosely typed Values and the rectangles, points and colours the render code
 * works with. Input of the wrong shape is not an error: the single-value readers fall back to a
 * default result, and the list readers produce one entry for each input entry, so indexes still
 * match the source list.
 */
#include "engine/render/value_util.h"

namespace mir {

Rect2 rect_from_value(const Value& v) {
    if (!v.is_array()) return {};
    Array a = v.as_array();
    if (a.size() < 4) return {};
    return {a[0].as_float(), a[1].as_float(), a[2].as_float(), a[3].as_float()};
}

Value rect_to_value(const Rect2& r) { return Array{r.position.x, r.position.y, r.size.x, r.size.y}; }

Vector2 point_from_value(const Value& v) {
    if (v.is_vector2()) return v.as_vector2();
    if (v.is_array()) {
        Array a = v.as_array();
        if (a.size() >= 2) return {a[0].as_float(), a[1].as_float()};
    }
    return {};
}

std::vector<Vector2> points_from_value(const Value& v) {
    std::vector<Vector2> out;
    if (!v.is_array()) return out;
    // An unreadable entry becomes a default point instead of being dropped; dropping it would
    // shift the points after it.
    for (const Value& p : v.as_array()) out.push_back(point_from_value(p));
    return out;
}

Value points_to_value(const std::vector<Vector2>& pts) {
    Array a;
    for (Vector2 p : pts) a.push_back(p);
    return a;
}

std::vector<Color> colors_from_value(const Value& v) {
    std::vector<Color> out;
    if (!v.is_array()) return out;
    for (const Value& c : v.as_array()) {
        if (c.is_string()) {
            Color col;
            if (Color::from_html(c.as_string(), col)) out.push_back(col);
            else out.push_back({1, 1, 1, 1});
        } else if (c.is_array()) {
            // Alpha is optional: [1, 0, 0] becomes opaque red (1, 0, 0, 1), while [1, 0] is too
            // short and becomes white.
            Array a = c.as_array();
            out.push_back(a.size() >= 3 ? Color(float(a[0].as_float()), float(a[1].as_float()), float(a[2].as_float()),
                                                a.size() >= 4 ? float(a[3].as_float()) : 1.f)
                                        : Color(1, 1, 1, 1));
        } else {
            out.push_back(c.as_color());
        }
    }
    return out;
}

Value colors_to_value(const std::vector<Color>& cols) {
    Array a;
    for (Color c : cols) a.push_back(c);
    return a;
}

}  // namespace mir
