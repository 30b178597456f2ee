// Shape2D: the collision shapes a CollisionShape2D holds, as a small value type, and their
// conversion into convex pieces that the world wrapper turns into Box2D fixtures.
//
// Units are pixels, y down. Scene files give a shape as a Dictionary (the "shape" property of
// CollisionShape2D); vectors inside it may be Vector2 values, {"$v2": [x, y]} or plain [x, y]:
//
//   {"type": "rectangle", "extents": [16, 8]}          half width, half height
//   {"type": "circle", "radius": 6}
//   {"type": "capsule", "radius": 6, "height": 20}     height: distance between the cap centres
//                                                       (along local y; total height + 2 radius)
//   {"type": "segment", "a": [0, 0], "b": [32, 0]}      two-sided
//   {"type": "convex", "points": [[0,0], [16,0], [8,-8]]}   hull of the points
//   {"type": "concave", "segments": [[0,0], [16,0], [16,0], [16,16]]}  pairs of end points,
//                                                       each pair a two-sided segment
//   {"type": "chain", "points": [...], "closed": false} one-sided polyline: list a solid's outline
//                                                       clockwise on screen (a left-to-right row
//                                                       is solid from above), no seams between
//                                                       its edges
//
// A missing field keeps its default; an unknown type, a negative size or a malformed list is
// refused with one message and leaves the previous shape.
#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"

namespace mir {

// The one scale between our pixels and Box2D's metres (Box2D is tuned for 0.1 to 10 m objects
// and caps a step's translation at 2 m). Positions, velocities, impulses and torques cross the
// boundary through it: lengths / k, impulses / k, torques and inertias / k^2.
constexpr double kPixelsPerMeter = 32.0;

enum class ShapeType { None, Rectangle, Circle, Capsule, Segment, Convex, Concave, Chain };

struct Shape2D {
    ShapeType type = ShapeType::None;
    Vector2 extents{10, 10};      // Rectangle
    double radius = 10;           // Circle, Capsule
    double height = 20;           // Capsule
    Vector2 a{}, b{0, 10};        // Segment
    std::vector<Vector2> points;  // Convex hull points, Concave segment pairs, Chain vertices
    bool closed = false;          // Chain

    static Shape2D rectangle(Vector2 extents);
    static Shape2D circle(double radius);
    static Shape2D capsule(double radius, double height);
    static Shape2D segment(Vector2 a, Vector2 b);
    static Shape2D convex(std::vector<Vector2> points);
    static Shape2D concave(std::vector<Vector2> segment_pairs);
    static Shape2D chain(std::vector<Vector2> points, bool closed);

    bool is_none() const { return type == ShapeType::None; }
    static const char* type_name(ShapeType t);
    Dictionary to_dict() const;
    // Reads the Dictionary form above. Returns false with `error` set on bad input.
    static bool from_value(const Value& v, Shape2D& out, std::string* error);
    bool operator==(const Shape2D&) const = default;
};

// A Box2D-ready primitive in pixels, already transformed.
struct ShapePiece {
    enum Kind { Polygon, Circle, Edge, Chain };
    Kind kind = Polygon;
    std::vector<Vector2> points;  // Polygon: 3..8 convex; Circle: centre; Edge: 2; Chain: >= 2
    double radius = 0;            // Circle
    bool loop = false;            // Chain
};

// Splits `s` into pieces placed by `xf` (which may scale, mirror or skew: a circle takes the
// mean scale). Degenerate parts (zero area, zero radius) are dropped.
std::vector<ShapePiece> shape_pieces(const Shape2D& s, const Transform2D& xf);
// A simple polygon (either winding) as convex pieces of at most 8 vertices.
std::vector<std::vector<Vector2>> decompose_polygon(const std::vector<Vector2>& polygon);
// Convex hull, counter-clockwise in raw coordinates (clockwise on screen), collinear points dropped.
std::vector<Vector2> convex_hull(std::vector<Vector2> pts);
// Signed area (shoelace) in raw coordinates.
double polygon_area(const std::vector<Vector2>& poly);

}  // namespace mir
