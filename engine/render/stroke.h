// Stroking: turns a polyline into triangles (segments as quads, joints and caps filled), shared by
// Canvas::draw_polyline and Line2D. Zero-length segments are skipped, so no direction is ever
// computed from a zero vector.
#pragma once

#include <vector>

#include "engine/render/canvas.h"

namespace mir {

enum class JointMode { Sharp = 0, Bevel = 1, Round = 2 };
enum class CapMode { None = 0, Box = 1, Round = 2 };

struct StrokeStyle {
    double width = 1.0;
    JointMode joint = JointMode::Sharp;
    CapMode begin_cap = CapMode::None;
    CapMode end_cap = CapMode::None;
    double sharp_limit = 2.0;  // a sharp joint longer than this many half widths becomes a bevel
    int round_precision = 8;   // segments per half turn of a round joint or cap
    bool closed = false;
    // Joints are filled only when set (draw_polyline of a thin line leaves them out).
    bool joints = true;
};

// Appends the stroke's triangles (local space) with colour `c`.
void build_stroke(const std::vector<Vector2>& pts, const StrokeStyle& style, Color c, std::vector<Vertex>& out);

}  // namespace mir
