/*
 * Builds a thick line as loose triangles appended to the caller's list, which is never cleared
 * here. The input is first reduced to finite, distinct points, since every later step normalises
 * differences between neighbours. Each segment then becomes a quad, the wedge left open at each
 * turn is filled, and round caps are added to open lines.
 */
#include "engine/render/stroke.h"

#include <algorithm>
#include <cmath>

namespace mir {

namespace {

void tri(std::vector<Vertex>& out, Vector2 a, Vector2 b, Vector2 c, Color col) {
    out.push_back({a, col, {}});
    out.push_back({b, col, {}});
    out.push_back({c, col, {}});
}

// A fan around `p` from direction `from` turning by `angle` radians (radius |from|).
void arc_fan(std::vector<Vertex>& out, Vector2 p, Vector2 from, double angle, int precision, Color col) {
    // A quarter turn at precision 8 takes 4 steps, a full circle 16.
    int steps = std::max(1, int(std::ceil(std::fabs(angle) / M_PI * precision)));
    Vector2 prev = from;
    for (int i = 1; i <= steps; ++i) {
        // Each point is rotated from the start vector, not from the previous one, so rounding
        // errors do not add up.
        Vector2 next = from.rotated(angle * i / steps);
        tri(out, p, p + prev, p + next, col);
        prev = next;
    }
}

}  // namespace

void build_stroke(const std::vector<Vector2>& in, const StrokeStyle& style, Color c, std::vector<Vertex>& out) {
    const double hw = std::fabs(style.width) * 0.5;
    // Written as a negated test so that a NaN width is refused along with zero.
    if (!(hw > 0) || !std::isfinite(hw)) return;
    std::vector<Vector2> pts;
    pts.reserve(in.size());
    for (Vector2 p : in) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // The limit is a squared length, so points within 1e-9 of the last kept one are dropped.
        if (pts.empty() || (p - pts.back()).length_squared() > 1e-18) pts.push_back(p);
    }
    bool closed = style.closed;
    // A closed outline may repeat its first point at the end; kept, it would make a closing
    // segment of no length.
    if (closed && pts.size() > 2 && (pts.front() - pts.back()).length_squared() <= 1e-18) pts.pop_back();
    if (pts.size() < 2) {
        // A lone point still shows with round caps.
        if (pts.size() == 1 && (style.begin_cap == CapMode::Round || style.end_cap == CapMode::Round))
            arc_fan(out, pts[0], {hw, 0}, 2 * M_PI, style.round_precision, c);
        return;
    }
    // Closing two points would only draw the same segment twice.
    if (pts.size() < 3) closed = false;
    const size_t n = pts.size();
    const size_t segs = closed ? n : n - 1;

    // Box caps lengthen the end segments by half the width.
    Vector2 first = pts[0], last = pts[n - 1];
    if (!closed) {
        if (style.begin_cap == CapMode::Box) first -= (pts[1] - pts[0]).normalized() * hw;
        if (style.end_cap == CapMode::Box) last += (pts[n - 1] - pts[n - 2]).normalized() * hw;
    }
    // Only the quads use the lengthened ends; joints and caps read pts, which stays as given.
    auto point = [&](size_t i) { return !closed && i == 0 ? first : !closed && i == n - 1 ? last : pts[i % n]; };

    for (size_t i = 0; i < segs; ++i) {
        Vector2 a = point(i), b = point((i + 1) % n);
        Vector2 d = (b - a).normalized();
        Vector2 nn = d.tangent() * hw;
        tri(out, a + nn, b + nn, b - nn, c);
        tri(out, a + nn, b - nn, a - nn, c);
    }

    if (style.joints) {
        size_t begin = closed ? 0 : 1, end = closed ? n : n - 1;
        for (size_t i = begin; i < end; ++i) {
            Vector2 p = pts[i];
            Vector2 d0 = (p - pts[(i + n - 1) % n]).normalized();
            Vector2 d1 = (pts[(i + 1) % n] - p).normalized();
            double cr = d0.cross(d1), dt = d0.dot(d1);
            if (std::fabs(cr) < 1e-12 && dt > 0) continue;  // straight on: the quads meet
            // The gap opens on the outer side of the turn, so both normals are flipped to face it.
            double side = cr >= 0 ? 1.0 : -1.0;
            Vector2 n0 = d0.tangent() * (hw * side), n1 = d1.tangent() * (hw * side);
            double turn = n0.angle_to(n1);
            switch (style.joint) {
                case JointMode::Round: arc_fan(out, p, n0, turn, style.round_precision, c); break;
                case JointMode::Sharp: {
                    Vector2 mid = (n0 + n1).normalized();
                    // The tip lies hw / cos_half from the point. At a right angle cos_half is
                    // 0.707, so the ratio 1.414 passes a limit of 2; normals more than 120 degrees
                    // apart exceed it and fall through to the bevel.
                    double cos_half = mid.dot(n0) / hw;
                    if (cos_half > 1e-6 && 1.0 / cos_half <= style.sharp_limit) {
                        Vector2 m = p + mid * (hw / cos_half);
                        tri(out, p, p + n0, m, c);
                        tri(out, p, m, p + n1, c);
                        break;
                    }
                    [[fallthrough]];
                }
                case JointMode::Bevel: tri(out, p, p + n0, p + n1, c); break;
            }
        }
    }

    if (!closed) {
        if (style.begin_cap == CapMode::Round) {
            // The opposite signs here and at the end cap make the same half turn sweep behind the
            // start and ahead of the end.
            Vector2 d = (pts[1] - pts[0]).normalized();
            arc_fan(out, pts[0], d.tangent() * -hw, M_PI, style.round_precision, c);
        }
        if (style.end_cap == CapMode::Round) {
            Vector2 d = (pts[n - 1] - pts[n - 2]).normalized();
            arc_fan(out, pts[n - 1], d.tangent() * hw, M_PI, style.round_precision, c);
        }
    }
}

}  // namespace mir
