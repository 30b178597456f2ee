// The pool's border line ("Objects/Eau/smooth_path_modified", class SmoothPath): a cubic curve
// through `points` with a handle pair at each point, drawn as one antialiased polyline of `width`
// in `color`. `smooth(true)` gives every inner point the handles ±t, t being the unit direction
// from the point before to the point after, times `spline_length`; the first and last points keep
// none. Near the ends the neighbours are virtual points: before point 2 the curve is taken to
// come from `spline_length` left of point 1, after point n - 2 to go on `spline_length` right of
// the last point, both at their points' heights. `straighten(true)` drops every handle.
#pragma once

#include <vector>

#include "engine/scene/node2d.h"

namespace mir::game {

class SmoothPath : public Node2D {
    MIR_CLASS(SmoothPath, Node2D)
public:
    static constexpr int kSamplesPerSegment = 8;

    double spline_length = 8;
    Color color{1, 1, 1, 1};
    double width = 8;

    // A new curve through `pts`, without handles.
    void set_points(std::vector<Vector2> pts);
    const std::vector<Vector2>& points() const { return points_; }
    Vector2 handle_in(size_t i) const { return in_[i]; }
    Vector2 handle_out(size_t i) const { return out_[i]; }

    void smooth(bool value);
    void straighten(bool value);
    // The curve sampled: every point, with kSamplesPerSegment - 1 samples between two points.
    std::vector<Vector2> samples() const;

    void draw(Canvas& c) override;

private:
    std::vector<Vector2> points_, in_, out_;
};

}  // namespace mir::game
