/*
 * Answers sweep, contact and overlap questions about pairs of convex shapes, and turns pixel
 * outlines into points Box2D accepts. A Core must be filled by set() before use, since its other
 * methods and the pair functions pick the shape member by `type`. cast() and overlap() measure
 * gaps with b2Distance, while penetration() uses Box2D's manifold functions. The builders at the
 * end weld points that lie too close before Box2D sees them. Nothing is kept between calls except
 * what a Core holds.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace mir::geom {

// Only the member matching `type` is written; the others keep whatever an earlier call left there.
void Core::set(const b2Shape* s, int child) {
    type = s->GetType();
    switch (type) {
        case b2Shape::e_polygon:
            poly = *static_cast<const b2PolygonShape*>(s);
            poly.m_radius = 0;
            break;
        // The circle keeps its radius, which is its real size and not a skin.
        case b2Shape::e_circle: circle = *static_cast<const b2CircleShape*>(s); break;
        case b2Shape::e_edge:
            edge = *static_cast<const b2EdgeShape*>(s);
            edge.m_radius = 0;
            break;
        case b2Shape::e_chain:
            // A chain child is stored as a plain edge, so no later code has to handle e_chain.
            // GetChildEdge also marks it one-sided, which behind_one_sided() relies on.
            static_cast<const b2ChainShape*>(s)->GetChildEdge(&edge, child);
            edge.m_radius = 0;
            type = b2Shape::e_edge;
            break;
        default: break;
    }
}

// The proxy points into this Core's vertices instead of copying them, so the Core must outlive it
// and stay unchanged meanwhile.
b2DistanceProxy Core::proxy() const {
    b2DistanceProxy p;
    switch (type) {
        case b2Shape::e_polygon: p.Set(poly.m_vertices, poly.m_count, 0.0f); break;
        case b2Shape::e_circle: p.Set(&circle.m_p, 1, circle.m_radius); break;
        default: p.Set(&edge.m_vertex1, 2, 0.0f); break;
    }
    return p;
}

b2AABB Core::aabb(const b2Transform& xf) const {
    b2AABB box;
    switch (type) {
        case b2Shape::e_polygon: poly.ComputeAABB(&box, xf, 0); break;
        case b2Shape::e_circle: circle.ComputeAABB(&box, xf, 0); break;
        default: edge.ComputeAABB(&box, xf, 0); break;
    }
    return box;
}

namespace {

// One-sided edges (chain outlines) only block from their front: a shape whose closest point
// lies behind the edge's line is inside the solid and is not stopped by it.
bool behind_one_sided(const Core& b, const b2Transform& xfb, b2Vec2 point_on_a) {
    if (b.type != b2Shape::e_edge || !b.edge.m_oneSided) return false;
    b2Vec2 v1 = b2Mul(xfb, b.edge.m_vertex1), v2 = b2Mul(xfb, b.edge.m_vertex2);
    b2Vec2 e = v2 - v1;
    // Not normalised, because only the sign of the dot product matters. With v1 = (0,0) and v2 =
    // (1,0), n is (0,-1), so a point at (0,1) gives -1 and counts as behind.
    b2Vec2 n(e.y, -e.x);  // Box2D's one-sided normal: right of v1 -> v2
    return b2Dot(point_on_a - v1, n) < 0;
}

}  // namespace

// Conservative advancement: measure the gap, step forward by the time needed to close it along the
// current normal, and repeat. For convex shapes such a step cannot overshoot `target`. Example: a
// gap of 1, target 0.01 and a head-on move of length 2 give t = 0.99 / 2 = 0.495, and the next
// pass finds the gap within tolerance and returns.
float cast(const Core& a, const b2Transform& xfa, b2Vec2 d, const Core& b, const b2Transform& xfb, float target,
           b2Vec2& normal, b2Vec2& point_on_b) {
    b2DistanceInput in;
    in.proxyA = a.proxy();
    in.proxyB = b.proxy();
    in.transformB = xfb;
    in.useRadii = true;
    // The simplex is carried from one pass to the next as a warm start; count must be 0 before the
    // first.
    b2SimplexCache cache;
    cache.count = 0;
    // The floor keeps the tolerance above zero when `target` is 0, so the loop can still finish.
    const float tol = std::max(0.25f * target, 2e-5f);
    const float dlen = d.Length();
    // Scales with the move's length, so sliding parallel to a surface is not a hit. A zero move
    // never exceeds it and returns -1.
    const float closing_eps = 1e-4f * dlen + 1e-7f;
    float t = 0;
    for (int iter = 0; iter < 30; ++iter) {
        in.transformA = xfa;
        in.transformA.p += t * d;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (out.distance <= 0) return t > 0 ? t : -1.0f;  // overlapping from the start: let it move out
        b2Vec2 n = (out.pointA - out.pointB);
        n *= 1.0f / out.distance;  // from b toward a
        // Tested only at the start position: which side `a` begins on decides whether the edge can
        // stop it.
        if (t == 0 && behind_one_sided(b, xfb, out.pointA)) return -1.0f;
        float closing = -b2Dot(d, n);  // how fast the gap shrinks per unit of t
        if (out.distance <= target + tol) {
            if (closing <= closing_eps) return -1.0f;
            normal = n;
            point_on_b = out.pointB;
            return t;
        }
        if (closing <= closing_eps) return -1.0f;
        t += (out.distance - target) / closing;
        if (t > 1.0f) return -1.0f;
    }
    // Slow convergence (grazing): stop here, conservatively.
    in.transformA = xfa;
    in.transformA.p += t * d;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    if (out.distance <= 0) return -1.0f;
    normal = (out.pointA - out.pointB);
    normal *= 1.0f / out.distance;
    point_on_b = out.pointB;
    return t;
}

// Box2D's functions fix the argument order (polygon before circle, edge before both), so `a`
// sometimes has to go first. `flip` records that, and the normal is negated at the end to keep it
// pointing from b toward a. Two edges match no branch and give 0 contacts.
int penetration(const Core& a, const b2Transform& xfa, const Core& b, const b2Transform& xfb, Contact out[2]) {
    b2Manifold m;
    m.pointCount = 0;
    bool flip = false;  // the manifold's first shape is a: its normal points a -> b
    // Only circles have a radius here, as the cores carry no skin; Initialize needs both radii to
    // measure separation between the surfaces.
    float ra = a.type == b2Shape::e_circle ? a.circle.m_radius : 0.0f;
    float rb = b.type == b2Shape::e_circle ? b.circle.m_radius : 0.0f;
    const b2Shape::Type ta = a.type, tb = b.type;
    using T = b2Shape::Type;
    if (ta == T::e_polygon && tb == T::e_polygon) b2CollidePolygons(&m, &b.poly, xfb, &a.poly, xfa);
    else if (ta == T::e_circle && tb == T::e_polygon) b2CollidePolygonAndCircle(&m, &b.poly, xfb, &a.circle, xfa);
    else if (ta == T::e_polygon && tb == T::e_circle) {
        b2CollidePolygonAndCircle(&m, &a.poly, xfa, &b.circle, xfb);
        flip = true;
    } else if (ta == T::e_circle && tb == T::e_circle) b2CollideCircles(&m, &b.circle, xfb, &a.circle, xfa);
    else if (ta == T::e_polygon && tb == T::e_edge) b2CollideEdgeAndPolygon(&m, &b.edge, xfb, &a.poly, xfa);
    else if (ta == T::e_circle && tb == T::e_edge) b2CollideEdgeAndCircle(&m, &b.edge, xfb, &a.circle, xfa);
    else if (ta == T::e_edge && tb == T::e_polygon) {
        b2CollideEdgeAndPolygon(&m, &a.edge, xfa, &b.poly, xfb);
        flip = true;
    } else if (ta == T::e_edge && tb == T::e_circle) {
        b2CollideEdgeAndCircle(&m, &a.edge, xfa, &b.circle, xfb);
        flip = true;
    }
    if (m.pointCount == 0) return 0;
    b2WorldManifold wm;
    if (flip) wm.Initialize(&m, xfa, ra, xfb, rb);
    else wm.Initialize(&m, xfb, rb, xfa, ra);
    int n = 0;
    for (int i = 0; i < m.pointCount; ++i) {
        // Manifolds can hold points that are still apart; those are dropped, so the result may be
        // smaller than pointCount, and bare touching gives no contact.
        if (wm.separations[i] >= 0) continue;
        out[n].normal = flip ? -wm.normal : wm.normal;
        out[n].separation = wm.separations[i];
        out[n].point = wm.points[i];
        ++n;
    }
    return n;
}

// One-sided edges count from both sides here, unlike in cast(). An edge has no interior, so a
// shape lying wholly within a closed chain does not overlap it.
bool overlap(const Core& a, const b2Transform& xfa, const Core& b, const b2Transform& xfb) {
    b2DistanceInput in;
    in.proxyA = a.proxy();
    in.proxyB = b.proxy();
    in.transformA = xfa;
    in.transformB = xfb;
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 1e-6f;
}

namespace {

// Twice the signed area of the triangle o, a, b: positive when the turn is counterclockwise in
// x-right, y-up axes.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

}  // namespace

// The result is the convex hull of the points, so a concave outline must be split into pieces
// beforehand. On false, `out` is untouched.
bool make_polygon(const std::vector<Vector2>& px, b2PolygonShape& out) {
    // Box2D welds points closer than half a linear slop and needs 3 to 8 hull points with a
    // real area; check that here, since its own check is an assertion.
    std::vector<b2Vec2> pts;
    pts.reserve(px.size());
    for (Vector2 p : px) pts.push_back(to_m(p));
    // Counted before welding: nine points are refused even if two of them coincide.
    if (pts.size() < 3 || pts.size() > size_t(b2_maxPolygonVertices)) return false;
    // The hull passes below need the points ordered by x, then y; `uniq` preserves that order.
    std::sort(pts.begin(), pts.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> uniq;
    const float weld = b2_linearSlop;  // a little more than Box2D's own weld
    for (b2Vec2 p : pts) {
        bool dup = false;
        for (b2Vec2 q : uniq)
            if (b2DistanceSquared(p, q) < weld * weld) {
                dup = true;
                break;
            }
        if (!dup) uniq.push_back(p);
    }
    if (uniq.size() < 3) return false;
    // Hull area check.
    std::vector<b2Vec2> h(2 * uniq.size());
    size_t k = 0;
    // Lower half of the hull. Popping on <= 0 also removes collinear points.
    for (size_t i = 0; i < uniq.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], uniq[i]) <= 0) --k;
        h[k++] = uniq[i];
    }
    // Upper half, walking back. `t` stops the pops from eating into the lower half.
    for (size_t i = uniq.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], uniq[i - 1]) <= 0) --k;
        h[k++] = uniq[i - 1];
    }
    // The walk ends on its starting point, so the last entry is a repeat. A unit square ends with
    // k = 5 and hn = 4.
    size_t hn = k > 0 ? k - 1 : 0;
    if (hn < 3) return false;
    float area = 0;
    for (size_t i = 0; i < hn; ++i) area += b2Cross(h[i], h[(i + 1) % hn]);
    if (0.5f * area < 16.0f * b2_epsilon) return false;
    out.Set(h.data(), int32(hn));
    return true;
}

// Each point is compared only with the last one kept, so a chain may come back to an earlier spot.
// The result can have too few points for a chain; with_b2_shapes() checks for that.
std::vector<b2Vec2> weld_chain(const std::vector<Vector2>& px, bool loop) {
    std::vector<b2Vec2> v;
    const float weld2 = 1.5f * b2_linearSlop * 1.5f * b2_linearSlop;
    for (Vector2 p : px) {
        b2Vec2 m = to_m(p);
        if (v.empty() || b2DistanceSquared(v.back(), m) > weld2) v.push_back(m);
    }
    // The closing edge from last to first must not be too short either, so an outline that repeats
    // its first point at the end loses the repeat.
    if (loop) {
        while (v.size() > 1 && b2DistanceSquared(v.front(), v.back()) <= weld2) v.pop_back();
    }
    return v;
}

}  // namespace mir::geom
