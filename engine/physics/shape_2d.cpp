/*
 * Reads and writes shapes as dictionaries and breaks them into simple pieces: convex polygons of
 * at most eight vertices, circles, edges and chains. from_value checks a dictionary and fills a
 * Shape2D; shape_pieces then applies a transform to it and emits the pieces, dropping those too
 * small to matter. decompose_polygon is a separate path that cuts a possibly concave outline into
 * convex parts. Both rely on the same welding distance and on counterclockwise order, which the
 * hull and the decomposition establish before the helpers that need it run.
 */
#include "engine/physics/shape_2d.h"

#include <algorithm>
#include <cmath>

namespace mir {

namespace {

constexpr double kWeld = 1e-4;          // px: points closer than this are one point
constexpr size_t kMaxPoints = 4096;     // a hostile shape list is refused past this
constexpr int kMaxPolygonVertices = 8;  // Box2D's limit

// Twice the signed area of the triangle o, a, b: positive when the turn is counterclockwise. For
// (0,0), (1,0), (0,1) it is 1; swapping the last two gives -1.
double cross3(Vector2 o, Vector2 a, Vector2 b) { return (a - o).cross(b - o); }

// Accepts a vector, a dictionary holding one under "$v2", or a list of exactly two finite numbers.
// The value of out counts only when this returns true.
bool read_vec(const Value& v, Vector2& out) {
    if (v.is_vector2()) {
        out = v.as_vector2();
        return true;
    }
    if (v.is_dict()) {
        const Value* tagged = v.as_dict().find("$v2");
        return tagged && read_vec(*tagged, out);
    }
    if (v.is_array()) {
        Array a = v.as_array();
        if (a.size() != 2 || !a[0].is_number() || !a[1].is_number()) return false;
        out = {a[0].as_float(), a[1].as_float()};
        return std::isfinite(out.x) && std::isfinite(out.y);
    }
    return false;
}

bool read_points(const Value& v, std::vector<Vector2>& out, std::string* err, const char* field) {
    if (!v.is_array()) {
        if (err) *err = std::string("'") + field + "' is not a list";
        return false;
    }
    Array a = v.as_array();
    // Checked before anything is reserved or read: 4096 points pass, 4097 do not.
    if (a.size() > kMaxPoints) {
        if (err) *err = std::string("'") + field + "' has too many points";
        return false;
    }
    out.clear();
    out.reserve(a.size());
    for (const Value& p : a) {
        Vector2 q;
        if (!read_vec(p, q)) {
            if (err) *err = std::string("'") + field + "' holds a value that is not a vector";
            // The points read so far stay in out; from_value reads into a scratch shape, so its
            // caller does not see them.
            return false;
        }
        out.push_back(q);
    }
    return true;
}

bool read_number(const Dictionary& d, const char* key, double& out, std::string* err) {
    const Value* v = d.find(key);
    // An absent key is no error: out keeps the default the caller put there. read_vec_field works
    // the same way.
    if (!v) return true;
    if (!v->is_number() || !std::isfinite(v->as_float()) || v->as_float() < 0) {
        if (err) *err = std::string("'") + key + "' must be a number >= 0";
        return false;
    }
    out = v->as_float();
    return true;
}

bool read_vec_field(const Dictionary& d, const char* key, Vector2& out, std::string* err) {
    const Value* v = d.find(key);
    if (!v) return true;
    if (!read_vec(*v, out)) {
        if (err) *err = std::string("'") + key + "' is not a vector";
        return false;
    }
    return true;
}

Array points_value(const std::vector<Vector2>& pts) {
    Array a;
    for (Vector2 p : pts) a.push_back(p);
    return a;
}

// A circle must stay a circle under uneven scale, so its radius grows by the average of the two
// axis lengths: axes of 2 and 1 turn a radius of 10 into 15.
double mean_scale(const Transform2D& xf) { return 0.5 * (xf.x.length() + xf.y.length()); }

std::vector<Vector2> transformed(const std::vector<Vector2>& pts, const Transform2D& xf) {
    std::vector<Vector2> out;
    out.reserve(pts.size());
    for (Vector2 p : pts) out.push_back(xf.xform(p));
    return out;
}

// Drops consecutive duplicates (cyclically when `loop`) and, for polygons, collinear vertices.
std::vector<Vector2> clean(const std::vector<Vector2>& in, bool loop, bool drop_collinear) {
    std::vector<Vector2> out;
    // Each point is measured against the last one kept, not the last one read, so a run of tiny
    // steps still yields a point once it has moved far enough: at x = 0, 0.00006 and 0.00012 only
    // the middle one goes.
    for (Vector2 p : in)
        if (out.empty() || out.back().distance_to(p) > kWeld) out.push_back(p);
    if (loop && out.size() > 1 && out.front().distance_to(out.back()) <= kWeld) out.pop_back();
    if (!drop_collinear) return out;
    bool changed = true;
    // Removing a vertex changes the corners on both sides of it, so the scan starts over after
    // each removal. A degenerate outline shrinks to two points, which callers must reject by size.
    while (changed && out.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < out.size(); ++i) {
            Vector2 a = out[(i + out.size() - 1) % out.size()], b = out[i], c = out[(i + 1) % out.size()];
            double len = (c - a).length();
            // The cross product divided by len is the distance of b from the line a-c, so the
            // tolerance is in pixels whatever the edge lengths. For (0,0), (5,0.00005), (10,0) it
            // compares 0.0005 with 0.001 and drops b. A tiny len means a spike that returns to
            // where it began.
            if (len <= kWeld || std::fabs(cross3(a, b, c)) <= kWeld * len) {
                out.erase(out.begin() + long(i));
                changed = true;
                break;
            }
        }
    }
    return out;
}

// Convex polygon (ccw) into pieces of at most 8 vertices sharing vertex 0.
void split_convex(const std::vector<Vector2>& hull, std::vector<ShapePiece>& out) {
    if (hull.size() < 3) return;
    size_t i = 1;
    while (i + 1 < hull.size()) {
        ShapePiece p;
        p.kind = ShapePiece::Polygon;
        p.points.push_back(hull[0]);
        // Vertex 0 takes one of the eight places, leaving seven for the run i..end. With 10
        // vertices the first piece is 0, 1..7 and the second 0, 7, 8, 9.
        size_t end = std::min(hull.size() - 1, i + kMaxPolygonVertices - 2);
        for (size_t k = i; k <= end; ++k) p.points.push_back(hull[k]);
        // A sliver with next to no area is left out, but the walk still moves past its vertices.
        if (std::fabs(polygon_area(p.points)) > kWeld) out.push_back(std::move(p));
        // The next piece starts at the vertex this one ended on, so both share the diagonal to
        // vertex 0 and no gap opens.
        i = end;
    }
}

// Expects counterclockwise order; a clockwise polygon fails even when it is convex. The small
// negative tolerance lets straight corners through despite rounding.
bool is_convex(const std::vector<Vector2>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        if (cross3(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < -1e-9) return false;
    return true;
}

// Expects a counterclockwise triangle. Points on its border count as inside, so a vertex that
// merely touches an ear's edge also blocks that ear.
bool point_in_triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return cross3(a, b, p) >= 0 && cross3(b, c, p) >= 0 && cross3(c, a, p) >= 0;
}

}  // namespace

// ---- construction and Dictionary form ------------------------------------------------------

Shape2D Shape2D::rectangle(Vector2 e) {
    Shape2D s;
    s.type = ShapeType::Rectangle;
    // Half sizes: extents of (10, 5) make a rectangle 20 by 10 centred on the origin.
    s.extents = e;
    return s;
}
Shape2D Shape2D::circle(double r) {
    Shape2D s;
    s.type = ShapeType::Circle;
    s.radius = r;
    return s;
}
Shape2D Shape2D::capsule(double r, double h) {
    Shape2D s;
    s.type = ShapeType::Capsule;
    s.radius = r;
    s.height = h;
    return s;
}
Shape2D Shape2D::segment(Vector2 a, Vector2 b) {
    Shape2D s;
    s.type = ShapeType::Segment;
    s.a = a;
    s.b = b;
    return s;
}
Shape2D Shape2D::convex(std::vector<Vector2> p) {
    Shape2D s;
    s.type = ShapeType::Convex;
    s.points = std::move(p);
    return s;
}
Shape2D Shape2D::concave(std::vector<Vector2> p) {
    Shape2D s;
    s.type = ShapeType::Concave;
    // Read in pairs: points 0 and 1 make the first edge, 2 and 3 the next.
    s.points = std::move(p);
    return s;
}
Shape2D Shape2D::chain(std::vector<Vector2> p, bool closed) {
    Shape2D s;
    s.type = ShapeType::Chain;
    s.points = std::move(p);
    s.closed = closed;
    return s;
}

const char* Shape2D::type_name(ShapeType t) {
    switch (t) {
        case ShapeType::Rectangle: return "rectangle";
        case ShapeType::Circle: return "circle";
        case ShapeType::Capsule: return "capsule";
        case ShapeType::Segment: return "segment";
        case ShapeType::Convex: return "convex";
        case ShapeType::Concave: return "concave";
        case ShapeType::Chain: return "chain";
        case ShapeType::None: break;
    }
    return "none";
}

// Writes the keys from_value reads, so the two must change together; a concave shape keeps its
// points under "segments", not "points".
Dictionary Shape2D::to_dict() const {
    Dictionary d;
    d.set("type", type_name(type));
    switch (type) {
        case ShapeType::Rectangle: d.set("extents", extents); break;
        case ShapeType::Circle: d.set("radius", radius); break;
        case ShapeType::Capsule:
            d.set("radius", radius);
            d.set("height", height);
            break;
        case ShapeType::Segment:
            d.set("a", a);
            d.set("b", b);
            break;
        case ShapeType::Convex: d.set("points", points_value(points)); break;
        case ShapeType::Concave: d.set("segments", points_value(points)); break;
        case ShapeType::Chain:
            d.set("points", points_value(points));
            d.set("closed", closed);
            break;
        case ShapeType::None: break;
    }
    return d;
}

bool Shape2D::from_value(const Value& v, Shape2D& out, std::string* err) {
    // Nil is a valid way to say no shape, and so is a dictionary with an empty or missing type.
    if (v.is_nil()) {
        out = Shape2D();
        return true;
    }
    if (!v.is_dict()) {
        if (err) *err = "a shape must be a dictionary";
        return false;
    }
    Dictionary d = v.as_dict();
    std::string t = d.get("type", "").as_string();
    // Parsed into a local shape and moved to out only on success, so a failure leaves the caller's
    // shape as it was.
    Shape2D s;
    bool ok = true;
    if (t == "rectangle") {
        s.type = ShapeType::Rectangle;
        ok = read_vec_field(d, "extents", s.extents, err);
        if (ok && (s.extents.x < 0 || s.extents.y < 0)) {
            if (err) *err = "'extents' must not be negative";
            ok = false;
        }
    } else if (t == "circle") {
        s.type = ShapeType::Circle;
        ok = read_number(d, "radius", s.radius, err);
    } else if (t == "capsule") {
        s.type = ShapeType::Capsule;
        ok = read_number(d, "radius", s.radius, err) && read_number(d, "height", s.height, err);
    } else if (t == "segment") {
        s.type = ShapeType::Segment;
        ok = read_vec_field(d, "a", s.a, err) && read_vec_field(d, "b", s.b, err);
    } else if (t == "convex" || t == "chain") {
        s.type = t == "convex" ? ShapeType::Convex : ShapeType::Chain;
        // A missing list is accepted and leaves the shape without points; shape_pieces makes
        // nothing of it.
        if (const Value* p = d.find("points")) ok = read_points(*p, s.points, err, "points");
        if (ok && s.type == ShapeType::Chain) s.closed = d.get("closed", false).truthy();
    } else if (t == "concave") {
        s.type = ShapeType::Concave;
        if (const Value* p = d.find("segments")) ok = read_points(*p, s.points, err, "segments");
        if (ok && s.points.size() % 2 != 0) {
            if (err) *err = "'segments' needs pairs of points";
            ok = false;
        }
    } else if (t == "none" || t.empty()) {
        s.type = ShapeType::None;
    } else {
        if (err) *err = "unknown shape type '" + t + "'";
        ok = false;
    }
    if (ok) out = std::move(s);
    return ok;
}

// ---- geometry ------------------------------------------------------------------------------

double polygon_area(const std::vector<Vector2>& p) {
    // Shoelace sum: positive for counterclockwise order, negative for clockwise. The unit square
    // from (0,0) by way of (1,0) sums to 2 and returns 1. An empty list gives 0.
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += p[i].cross(p[(i + 1) % p.size()]);
    return 0.5 * a;
}

std::vector<Vector2> convex_hull(std::vector<Vector2> pts) {
    // Andrew's monotone chain needs the points sorted by x, then y; the sort also brings exact
    // duplicates together for clean to drop.
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts = clean(pts, false, false);
    // Too few points for an area come back as they are; split_convex ignores them.
    if (pts.size() < 3) return pts;
    // The lower chain takes at most n places and the way back at most n - 1, so 2n always
    // suffices.
    std::vector<Vector2> h(2 * pts.size());
    size_t k = 0;
    // Lower chain, left to right: earlier points are popped while the turn to the new one is not
    // clearly to the left, which also removes points along a straight side.
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross3(h[k - 2], h[k - 1], pts[i]) <= kWeld * kWeld) --k;
        h[k++] = pts[i];
    }
    // Upper chain, right to left, from the point before the rightmost, which is already placed.
    // The bound t stops the popping from eating into the finished lower chain.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross3(h[k - 2], h[k - 1], pts[i - 1]) <= kWeld * kWeld) --k;
        h[k++] = pts[i - 1];
    }
    // The upper chain ends on the starting point again; that repeat is cut off.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

std::vector<std::vector<Vector2>> decompose_polygon(const std::vector<Vector2>& input) {
    std::vector<Vector2> v = clean(input, true, true);
    if (v.size() < 3 || std::fabs(polygon_area(v)) <= kWeld) return {};
    // The convexity test, the ear test and the merge below all assume counterclockwise order.
    if (polygon_area(v) < 0) std::reverse(v.begin(), v.end());
    if (is_convex(v)) {
        std::vector<ShapePiece> pieces;
        split_convex(v, pieces);
        std::vector<std::vector<Vector2>> out;
        out.reserve(pieces.size());
        for (auto& p : pieces) out.push_back(std::move(p.points));
        return out;
    }

    // Ear clipping into triangles (indices into v).
    std::vector<std::vector<size_t>> polys;
    std::vector<size_t> idx(v.size());
    for (size_t i = 0; i < v.size(); ++i) idx[i] = i;
    while (idx.size() > 3) {
        size_t m = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            size_t a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            // A reflex or flat corner cannot be an ear.
            if (cross3(v[a], v[b], v[c]) <= 1e-12) continue;
            bool inside = false;
            // An ear may be cut off only if no other remaining vertex lies in it, or the triangle
            // would cover ground outside the outline.
            for (size_t k : idx)
                if (k != a && k != b && k != c && point_in_triangle(v[k], v[a], v[b], v[c])) {
                    inside = true;
                    break;
                }
            if (inside) continue;
            // The corner b leaves the outline and a joins c directly, so each round shortens idx
            // by one and the loop must end.
            polys.push_back({a, b, c});
            idx.erase(idx.begin() + long(i));
            clipped = true;
        }
        if (!clipped) {
            // Self-intersecting outline: clip the first convex corner regardless.
            bool any = false;
            for (size_t i = 0; i < m; ++i) {
                size_t a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
                if (cross3(v[a], v[b], v[c]) > 1e-12) {
                    polys.push_back({a, b, c});
                    idx.erase(idx.begin() + long(i));
                    any = true;
                    break;
                }
            }
            // With no convex corner left nothing more can be cut; the remaining vertices yield no
            // triangle.
            if (!any) break;
        }
    }
    if (idx.size() == 3 && cross3(v[idx[0]], v[idx[1]], v[idx[2]]) > 1e-12) polys.push_back(idx);

    // Merge neighbours while the union stays convex and small (Hertel-Mehlhorn).
    auto points_of = [&](const std::vector<size_t>& p) {
        std::vector<Vector2> out;
        out.reserve(p.size());
        for (size_t i : p) out.push_back(v[i]);
        return out;
    };
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t p = 0; p < polys.size() && !merged; ++p) {
            for (size_t q = p + 1; q < polys.size() && !merged; ++q) {
                auto& P = polys[p];
                auto& Q = polys[q];
                // The two ends of the shared edge are counted in both polygons, hence the 2: two
                // triangles make a quad, and two pentagons just reach the limit of 8.
                if (P.size() + Q.size() - 2 > size_t(kMaxPolygonVertices)) continue;
                for (size_t i = 0; i < P.size() && !merged; ++i) {
                    size_t a = P[i], b = P[(i + 1) % P.size()];
                    for (size_t j = 0; j < Q.size(); ++j) {
                        // Neighbours of the same winding run along their shared edge in opposite
                        // directions, so a-b in P must appear as b-a in Q. For P = 0,1,2 and Q =
                        // 0,2,3 the edge is 2-0, and the union comes out as 0,1,2,3.
                        if (Q[j] != b || Q[(j + 1) % Q.size()] != a) continue;
                        std::vector<size_t> u;
                        for (size_t k = 0; k < P.size(); ++k) u.push_back(P[(i + 1 + k) % P.size()]);  // b .. a
                        for (size_t k = 2; k < Q.size(); ++k)
                            u.push_back(Q[(j + k) % Q.size()]);  // after a .. before b
                        if (is_convex(points_of(u))) {
                            P = std::move(u);
                            // P's slot comes before q and survives the erase, but Q no longer
                            // refers to the merged polygon; the merged flag ends the loops and the
                            // search restarts on the shorter list.
                            polys.erase(polys.begin() + long(q));
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }
    std::vector<std::vector<Vector2>> out;
    for (auto& p : polys) {
        // A merge can leave a vertex in the middle of a straight side, so each result is cleaned
        // once more.
        auto pts = clean(points_of(p), true, true);
        if (pts.size() >= 3) out.push_back(std::move(pts));
    }
    return out;
}

std::vector<ShapePiece> shape_pieces(const Shape2D& s, const Transform2D& xf) {
    std::vector<ShapePiece> out;
    auto polygon = [&](const std::vector<Vector2>& local) {
        // The hull is taken after the transform, so a mirror cannot leave the polygon clockwise,
        // and convex points may come in any order.
        std::vector<Vector2> hull = convex_hull(transformed(local, xf));
        split_convex(hull, out);
    };
    auto circle = [&](Vector2 centre, double r) {
        double rr = r * mean_scale(xf);
        // Tested after scaling: what counts is the size the piece would have, not the size in the
        // shape.
        if (rr <= kWeld) return;
        ShapePiece p;
        p.kind = ShapePiece::Circle;
        p.points = {xf.xform(centre)};
        p.radius = rr;
        out.push_back(std::move(p));
    };
    auto edge = [&](Vector2 a, Vector2 b) {
        Vector2 wa = xf.xform(a), wb = xf.xform(b);
        if (wa.distance_to(wb) <= kWeld) return;
        ShapePiece p;
        p.kind = ShapePiece::Edge;
        p.points = {wa, wb};
        out.push_back(std::move(p));
    };
    switch (s.type) {
        case ShapeType::Rectangle: {
            Vector2 e = s.extents;
            if (e.x > 0 && e.y > 0) polygon({{-e.x, -e.y}, {e.x, -e.y}, {e.x, e.y}, {-e.x, e.y}});
            break;
        }
        case ShapeType::Circle: circle({}, s.radius); break;
        case ShapeType::Capsule: {
            // The height is that of the straight middle, without the round ends: radius 10 and
            // height 40 give a 20 by 40 box with circles at y = -20 and 20, 60 tall in all.
            double r = s.radius, h = std::max(0.0, s.height) * 0.5;
            if (r <= 0) break;
            if (h > 0) polygon({{-r, -h}, {r, -h}, {r, h}, {-r, h}});
            circle({0, -h}, r);
            // At zero height both ends coincide, so one circle is enough.
            if (h > 0) circle({0, h}, r);
            break;
        }
        case ShapeType::Segment: edge(s.a, s.b); break;
        case ShapeType::Convex: polygon(s.points); break;
        case ShapeType::Concave:
            for (size_t i = 0; i + 1 < s.points.size(); i += 2) edge(s.points[i], s.points[i + 1]);
            break;
        case ShapeType::Chain: {
            // Welded after the transform, so the distance applies to the final points. Order is
            // kept and no hull is taken, since the direction of the walk carries meaning.
            std::vector<Vector2> pts = clean(transformed(s.points, xf), s.closed, false);
            // A mirror flips which side of the chain is solid: walk it the other way.
            if (xf.determinant() < 0) std::reverse(pts.begin(), pts.end());
            // A loop needs three distinct points and an open chain two; with fewer the shape gives
            // no piece.
            if (pts.size() < (s.closed ? 3u : 2u)) break;
            ShapePiece p;
            p.kind = ShapePiece::Chain;
            p.points = std::move(pts);
            p.loop = s.closed;
            out.push_back(std::move(p));
            break;
        }
        case ShapeType::None: break;
    }
    return out;
}

}  // namespace mir
