/*
 * Turns a list of points into a smoothed line and draws it. Points, incoming handles and outgoing
 * handles are three arrays of equal length that share an index. `set_points` clears the handles,
 * so `smooth` has to be called again after it; `draw` then works from `samples`, which is computed
 * anew each time.
 */
#include "game/Objects/Eau/smooth_path_modified.h"

#include "engine/render/canvas.h"

namespace mir::game {

void SmoothPath::set_points(std::vector<Vector2> pts) {
    points_ = std::move(pts);
    in_.assign(points_.size(), Vector2{});
    out_.assign(points_.size(), Vector2{});
    queue_redraw();
}

void SmoothPath::smooth(bool value) {
    if (!value) return;
    const size_t n = points_.size();
    // Two points or fewer have no inner point to give handles to.
    if (n < 3) return;
    const double len = spline_length;
    auto at = [&](size_t j) -> Vector2 {
        if (j <= 1) return {points_[1].x - len, points_[1].y};
        if (j >= n - 1) return {points_[n - 1].x + len, points_[n - 1].y};
        return points_[j];
    };
    for (size_t i = 1; i + 1 < n; ++i) {
        // Normalizing makes the handle length independent of the spacing: neighbours 64 px apart
        // on a level line give (8, 0) for a length of 8.
        const Vector2 t = (at(i + 1) - at(i - 1)).normalized() * len;
        out_[i] = t;
        in_[i] = -t;
    }
    queue_redraw();
}

void SmoothPath::straighten(bool value) {
    if (!value) return;
    in_.assign(points_.size(), Vector2{});
    out_.assign(points_.size(), Vector2{});
    queue_redraw();
}

std::vector<Vector2> SmoothPath::samples() const {
    std::vector<Vector2> out;
    // This also guards the unsigned `size() - 1` below, which would wrap round on an empty list.
    if (points_.empty()) return out;
    // Six points make 5 x 8 + 1 = 41 samples.
    out.reserve((points_.size() - 1) * kSamplesPerSegment + 1);
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vector2 p0 = points_[i], p1 = points_[i] + out_[i], p2 = points_[i + 1] + in_[i + 1], p3 = points_[i + 1];
        // t runs from 0 to 7/8, so a point shared by two segments is added once, by the segment it
        // starts; the very last point is added after the loop.
        for (int s = 0; s < kSamplesPerSegment; ++s) {
            const double t = double(s) / kSamplesPerSegment, u = 1 - t;
            // The cubic Bézier formula; with zero handles the inner controls fall on the end
            // points and the segment is straight.
            out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
        }
    }
    out.push_back(points_.back());
    return out;
}

void SmoothPath::draw(Canvas& c) {
    const std::vector<Vector2> pts = samples();
    if (pts.size() >= 2) c.draw_polyline(pts, color, width, true);
}

MIR_REGISTER_SCRIPT(SmoothPath, "Objects/Eau/smooth_path_modified") {
    c.property("spline_length", &SmoothPath::spline_length).exported();
    c.property("color", &SmoothPath::color).exported();
    c.property("width", &SmoothPath::width);
    // Setter-only flags: setting one true smooths or straightens the curve.
    c.property(
        "_smooth", [](const SmoothPath&) { return false; },
        [](SmoothPath& p, const Value& v) { p.smooth(v.as_bool()); }, Value::Type::Bool);
    c.property(
        "_straighten", [](const SmoothPath&) { return false; },
        [](SmoothPath& p, const Value& v) { p.straighten(v.as_bool()); }, Value::Type::Bool);
    c.method("smooth", &SmoothPath::smooth);
    c.method("straighten", &SmoothPath::straighten);
}

}  // namespace mir::game
