/*
 * Answers containment, closest-point and path queries against a single outline. The outline is
 * stored in local points and converted to global ones on each query, so the node's current
 * transform applies. get_simple_path() first pulls both ends into the area, then tries the
 * straight line, and only if that is blocked searches over the corners. The helpers treat the
 * outline as closed, joining the last point to the first.
 */
#include "engine/physics/navigation_region_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/scene/class_db.h"

namespace mir {

namespace {

// Projects p on the line and clamps to the ends: p = (3,4) on (0,0)-(10,0) gives t = 0.3 and the
// point (3,0). A zero-length segment returns `a`, which avoids dividing by zero.
Vector2 closest_on_segment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const double len2 = ab.length_squared();
    if (len2 <= 0) return a;
    const double t = std::clamp((p - a).dot(ab) / len2, 0.0, 1.0);
    return a + ab * t;
}

bool on_boundary(const std::vector<Vector2>& poly, Vector2 p) {
    for (size_t i = 0; i < poly.size(); ++i)
        if (closest_on_segment(p, poly[i], poly[(i + 1) % poly.size()]).distance_to(p) < 1e-6) return true;
    return false;
}

bool inside(const std::vector<Vector2>& poly, Vector2 p) {
    if (poly.size() < 3) return false;
    // Comes first because the crossing count below is unreliable on the outline itself, where
    // corners and snapped path ends lie.
    if (on_boundary(poly, p)) return true;
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        // Even-odd rule: each edge to the right of p toggles the result. The y test fails for
        // horizontal edges, so the division never meets a zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The segments cross at a point inside both (touching at an end does not count).
bool crosses(Vector2 p, Vector2 q, Vector2 a, Vector2 b) {
    // d1 and d2 tell on which sides of pq the ends a and b lie, d3 and d4 the reverse. Both pairs
    // need opposite signs beyond `e`, so paths that run through a corner or along an edge are not
    // blocked by it.
    const double d1 = cross(q - p, a - p), d2 = cross(q - p, b - p);
    const double d3 = cross(b - a, p - a), d4 = cross(b - a, q - a);
    constexpr double e = 1e-9;
    return ((d1 > e && d2 < -e) || (d1 < -e && d2 > e)) && ((d3 > e && d4 < -e) || (d3 < -e && d4 > e));
}

// The straight way from p to q stays inside the outline.
bool visible(const std::vector<Vector2>& poly, Vector2 p, Vector2 q) {
    for (size_t i = 0; i < poly.size(); ++i)
        if (crosses(p, q, poly[i], poly[(i + 1) % poly.size()])) return false;
    // A line between two corners can run outside without strictly crossing an edge, as over a
    // notch, so seven points along it are tested too.
    for (int k = 1; k < 8; ++k)
        if (!inside(poly, p + (q - p) * (double(k) / 8.0))) return false;
    return true;
}

}  // namespace

std::vector<Vector2> NavigationRegion2D::world_polygon() const {
    std::vector<Vector2> w;
    const Transform2D t = get_global_transform();
    for (Vector2 v : polygon_) w.push_back(t.xform(v));
    return w;
}

// The old outline is cleared first, so a value that is not an array leaves it empty. Entries that
// are neither a Vector2 nor a two-element array are skipped.
void NavigationRegion2D::set_polygon_value(const Value& v) {
    polygon_.clear();
    if (!v.is_array()) return;
    for (const Value& p : v.as_array()) {
        if (p.is_vector2()) {
            polygon_.push_back(p.as_vector2());
        } else if (p.is_array() && p.as_array().size() == 2) {
            const Array& a = p.as_array();
            polygon_.push_back({a[0].as_float(), a[1].as_float()});
        }
    }
}

Array NavigationRegion2D::get_polygon_array() const {
    Array a;
    for (Vector2 v : polygon_) a.push_back(v);
    return a;
}

// Ignores `enabled`, unlike the two queries below.
bool NavigationRegion2D::contains(Vector2 p) const { return inside(world_polygon(), p); }

Vector2 NavigationRegion2D::get_closest_point(Vector2 to) const {
    const std::vector<Vector2> poly = world_polygon();
    if (!enabled || poly.size() < 3 || inside(poly, to)) return to;
    Vector2 best = poly[0];
    double best_d = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2 c = closest_on_segment(to, poly[i], poly[(i + 1) % poly.size()]);
        if (const double d = c.distance_to(to); d < best_d) {
            best_d = d;
            best = c;
        }
    }
    return best;
}

// The disabled check precedes the size check, so a disabled region without an outline still gives
// the straight path, with its ends unmoved.
std::vector<Vector2> NavigationRegion2D::get_simple_path(Vector2 from, Vector2 to) const {
    const std::vector<Vector2> poly = world_polygon();
    if (!enabled) return {from, to};
    if (poly.size() < 3) return {};
    // Needed before the search: visible() rejects lines whose samples fall outside, so an end left
    // outside might connect to nothing.
    from = get_closest_point(from);
    to = get_closest_point(to);
    if (visible(poly, from, to)) return {from, to};
    // The shortest way over the corners: 0 is `from`, 1 is `to`, then the outline's points.
    std::vector<Vector2> nodes = {from, to};
    nodes.insert(nodes.end(), poly.begin(), poly.end());
    const size_t n = nodes.size();
    std::vector<double> dist(n, std::numeric_limits<double>::infinity());
    // n is no valid index and marks a node without a predecessor.
    std::vector<size_t> prev(n, n);
    using Item = std::pair<double, size_t>;
    // std::greater puts the shortest distance on top.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[0] = 0;
    open.push({0, 0});
    while (!open.empty()) {
        auto [d, u] = open.top();
        open.pop();
        // A node is pushed again whenever a shorter way is found; its older, longer entries are
        // skipped here.
        if (d > dist[u]) continue;
        if (u == 1) break;
        for (size_t v = 0; v < n; ++v) {
            // Visibility is tested only as nodes are expanded, so stopping at `to` saves the
            // remaining checks.
            if (v == u || !visible(poly, nodes[u], nodes[v])) continue;
            const double nd = d + nodes[u].distance_to(nodes[v]);
            if (nd < dist[v]) {
                dist[v] = nd;
                prev[v] = u;
                open.push({nd, v});
            }
        }
    }
    if (prev[1] == n) return {from};  // no way through: stay
    std::vector<Vector2> path;
    // Follows the links back from `to`. `from` keeps prev = n, since no distance beats its 0, and
    // that ends the loop: prev[1] = 4 and prev[4] = 0 yield 1, 4, 0, then reversed.
    for (size_t v = 1; v != n; v = prev[v]) path.push_back(nodes[v]);
    std::reverse(path.begin(), path.end());
    return path;
}

// The polygon setter receives the raw Value because set_polygon_value() sorts out the accepted
// forms itself.
MIR_REGISTER_ENGINE(NavigationRegion2D, "NavigationRegion2D") {
    c.property("enabled", &NavigationRegion2D::enabled);
    c.property(
        "polygon", [](const NavigationRegion2D& r) { return r.get_polygon_array(); },
        [](NavigationRegion2D& r, const Value& v) { r.set_polygon_value(v); }, Value::Type::Nil);
    c.method("get_closest_point", &NavigationRegion2D::get_closest_point);
}

}  // namespace mir
