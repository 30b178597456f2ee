/*
 * Keeps an editable list of points and turns it into triangles each time it is drawn. The editing
 * methods check their index, so a bad one from a script does no harm to the list. Nothing is
 * cached, so changes to points or style show at the next draw.
 */
#include "engine/render/line_2d.h"

#include <algorithm>

#include "engine/render/value_util.h"

namespace mir {

void Line2D::add_point(Vector2 p, int at) {
    // An index equal to the size also appends. Inserting at 0 into A, B gives P, A, B.
    if (at < 0 || at >= int(points.size())) points.push_back(p);
    else points.insert(points.begin() + at, p);
}

void Line2D::remove_point(int i) {
    if (i >= 0 && i < int(points.size())) points.erase(points.begin() + i);
}

void Line2D::set_point_position(int i, Vector2 p) {
    if (i >= 0 && i < int(points.size())) points[size_t(i)] = p;
}

Vector2 Line2D::get_point_position(int i) const {
    // A bad index gives (0, 0), which looks the same as a point at the origin.
    return i >= 0 && i < int(points.size()) ? points[size_t(i)] : Vector2{};
}

void Line2D::draw(Canvas& c) {
    StrokeStyle s;
    s.width = width;
    // The modes are plain integers that scripts can set freely, so they are clamped before
    // becoming enum values: 7 turns into 2.
    s.joint = JointMode(std::clamp(joint_mode, 0, 2));
    s.begin_cap = CapMode(std::clamp(begin_cap_mode, 0, 2));
    s.end_cap = CapMode(std::clamp(end_cap_mode, 0, 2));
    s.sharp_limit = sharp_limit;
    s.round_precision = std::clamp(round_precision, 1, 64);
    s.closed = closed;
    std::vector<Vertex> v;
    build_stroke(points, s, default_color, v);
    if (!v.empty()) c.draw_triangles(v, nullptr);
}

MIR_REGISTER_ENGINE(Line2D, "Line2D") {
    // Setting this property replaces the whole list.
    c.property(
        "points", [](const Line2D& l) { return points_to_value(l.points); },
        [](Line2D& l, const Value& v) { l.points = points_from_value(v); }, Value::Type::Array);
    c.property("width", &Line2D::width);
    c.property("default_color", &Line2D::default_color);
    c.property("joint_mode", &Line2D::joint_mode);
    c.property("begin_cap_mode", &Line2D::begin_cap_mode);
    c.property("end_cap_mode", &Line2D::end_cap_mode);
    c.property("sharp_limit", &Line2D::sharp_limit);
    c.property("round_precision", &Line2D::round_precision);
    c.property("closed", &Line2D::closed);
    c.method("add_point", &Line2D::add_point, {-1});
    c.method("remove_point", &Line2D::remove_point);
    c.method("set_point_position", &Line2D::set_point_position);
    c.method("get_point_position", &Line2D::get_point_position);
    c.method("get_point_count", &Line2D::get_point_count);
    c.method("clear_points", &Line2D::clear_points);
}

}  // namespace mir
