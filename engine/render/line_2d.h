// Line2D: a polyline of `width` pixels through `points` (local space), with sharp, bevel or
// round joints and none, box or round caps. Repeated points are skipped.
#pragma once

#include "engine/render/stroke.h"
#include "engine/scene/node2d.h"

namespace mir {

class Line2D : public Node2D {
    MIR_CLASS(Line2D, Node2D)
public:
    std::vector<Vector2> points;
    double width = 10.0;
    Color default_color{0.4f, 0.5f, 1.f, 1.f};
    int joint_mode = int(JointMode::Sharp);
    int begin_cap_mode = int(CapMode::None);
    int end_cap_mode = int(CapMode::None);
    double sharp_limit = 2.0;
    int round_precision = 8;
    bool closed = false;

    void add_point(Vector2 p, int at = -1);
    void remove_point(int i);
    void set_point_position(int i, Vector2 p);
    Vector2 get_point_position(int i) const;
    int get_point_count() const { return int(points.size()); }
    void clear_points() { points.clear(); }

    void draw(Canvas& c) override;
};

}  // namespace mir
