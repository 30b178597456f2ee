// Internal geometry on Box2D shapes for our own queries (kinematic moves, areas, shape
// queries). Everything here is in metres.
//
// Queries use the shapes' exact ("core") geometry: Box2D pads polygons and edges with a skin
// (b2_polygonRadius) for its solver, which would leave our moving bodies floating a fraction of
// a pixel above the floor; our copies have that radius set to zero.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/shape_2d.h"

namespace mir::geom {

inline b2Vec2 to_m(Vector2 px) { return {float(px.x / kPixelsPerMeter), float(px.y / kPixelsPerMeter)}; }
inline Vector2 to_px(b2Vec2 m) { return {double(m.x) * kPixelsPerMeter, double(m.y) * kPixelsPerMeter}; }

// One convex primitive with its skin removed.
struct Core {
    b2Shape::Type type = b2Shape::e_polygon;
    b2PolygonShape poly;
    b2CircleShape circle;
    b2EdgeShape edge;

    // Child `child` of a fixture's shape (chains give their edges).
    void set(const b2Shape* s, int child);
    b2DistanceProxy proxy() const;
    b2AABB aabb(const b2Transform& xf) const;
};

// Closest approach of `a` moving by `d` (from xfa) toward `b`: the fraction of `d` at which the
// gap first shrinks to `target`, or -1 when it never does (or the shapes overlap at the start,
// or `a` is already that close and not closing in). `normal` points from b toward a.
float cast(const Core& a, const b2Transform& xfa, b2Vec2 d, const Core& b, const b2Transform& xfb, float target,
           b2Vec2& normal, b2Vec2& point_on_b);

// Penetration contacts of `a` into `b`: normal from b toward a, separation < 0 when they overlap.
struct Contact {
    b2Vec2 normal;
    float separation;
    b2Vec2 point;
};
int penetration(const Core& a, const b2Transform& xfa, const Core& b, const b2Transform& xfb, Contact out[2]);

// Whether the two shapes overlap (touching counts).
bool overlap(const Core& a, const b2Transform& xfa, const Core& b, const b2Transform& xfb);

// Builds Box2D shapes from a piece (pixels) and hands each to `fn` (chains come as several
// pieces with ghost vertices so long outlines stay cheap to query). Returns false when the
// piece is degenerate at Box2D's resolution.
template <class F>
bool with_b2_shapes(const ShapePiece& p, F&& fn);

bool make_polygon(const std::vector<Vector2>& px, b2PolygonShape& out);
std::vector<b2Vec2> weld_chain(const std::vector<Vector2>& px, bool loop);

template <class F>
bool with_b2_shapes(const ShapePiece& p, F&& fn) {
    switch (p.kind) {
        case ShapePiece::Polygon: {
            b2PolygonShape s;
            if (!make_polygon(p.points, s)) return false;
            fn(static_cast<const b2Shape&>(s));
            return true;
        }
        case ShapePiece::Circle: {
            b2CircleShape s;
            s.m_p = to_m(p.points[0]);
            s.m_radius = float(p.radius / kPixelsPerMeter);
            if (s.m_radius < b2_linearSlop) return false;
            fn(static_cast<const b2Shape&>(s));
            return true;
        }
        case ShapePiece::Edge: {
            b2Vec2 a = to_m(p.points[0]), b = to_m(p.points[1]);
            if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) return false;
            b2EdgeShape s;
            s.SetTwoSided(a, b);
            fn(static_cast<const b2Shape&>(s));
            return true;
        }
        case ShapePiece::Chain: {
            std::vector<b2Vec2> v = weld_chain(p.points, p.loop);
            size_t n = v.size();
            if (n < (p.loop ? 3u : 2u)) return false;
            // Pieces of at most kRun edges; each knows its neighbours (ghost vertices).
            constexpr size_t kRun = 24;
            size_t edges = p.loop ? n : n - 1;
            auto at = [&](long i) {
                if (p.loop) return v[size_t(((i % long(n)) + long(n)) % long(n))];
                if (i < 0) return v[0] + (v[0] - v[1]);
                if (i >= long(n)) return v[n - 1] + (v[n - 1] - v[n - 2]);
                return v[size_t(i)];
            };
            for (size_t start = 0; start < edges; start += kRun) {
                size_t count = std::min(kRun, edges - start);
                std::vector<b2Vec2> run;
                for (size_t k = 0; k <= count; ++k) run.push_back(at(long(start + k)));
                b2ChainShape s;
                s.CreateChain(run.data(), int32(run.size()), at(long(start) - 1), at(long(start + count) + 1));
                fn(static_cast<const b2Shape&>(s));
            }
            return true;
        }
    }
    return false;
}

}  // namespace mir::geom
