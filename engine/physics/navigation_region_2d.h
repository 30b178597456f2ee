// NavigationRegion2D: a walkable area for bodies that find their own way, given as one outline
// `polygon` (local points, convex or not, in order). It answers the navigable point closest to a
// point and a path between two points that stays inside the outline (the straight segment when
// it can, otherwise the shortest way through the outline's corners). Points and paths are in
// global coordinates.
//
// Properties: polygon (Array of points), enabled (bool, true: a disabled region answers the
// point itself and a straight path).
#pragma once

#include <vector>

#include "engine/scene/node2d.h"

namespace mir {

class NavigationRegion2D : public Node2D {
    MIR_CLASS(NavigationRegion2D, Node2D)
public:
    bool enabled = true;

    const std::vector<Vector2>& get_polygon() const { return polygon_; }
    void set_polygon(std::vector<Vector2> p) { polygon_ = std::move(p); }
    void set_polygon_value(const Value& v);
    Array get_polygon_array() const;

    // Whether `p` (global) is inside the outline or on it.
    bool contains(Vector2 p) const;
    Vector2 get_closest_point(Vector2 to) const;
    // From `from` to `to` (each first moved to its closest navigable point); empty without an
    // outline.
    std::vector<Vector2> get_simple_path(Vector2 from, Vector2 to) const;

private:
    std::vector<Vector2> world_polygon() const;
    std::vector<Vector2> polygon_;
};

}  // namespace mir
