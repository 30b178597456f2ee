// Helpers shared by the physics server's source files: record lookups from Box2D user data,
// broadphase queries and layer tests. Internal to engine/physics.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_server.h"
#include "engine/physics/query_grid.h"

namespace mir::physics_detail {

using geom::to_m;
using geom::to_px;

constexpr double kPPM = kPixelsPerMeter;
constexpr double kTeleport = 256.0;  // px in one step: a kinematic body jumped, it did not sweep

inline PhysicsBody* rec_of(const b2Body* b) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return reinterpret_cast<PhysicsBody*>(const_cast<b2Body*>(b)->GetUserData().pointer);
}
inline PhysicsBody* rec_of(const b2Fixture* f) { return rec_of(f->GetBody()); }
inline PhysicsBody::FixtureTag* tag_of(const b2Fixture* f) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return reinterpret_cast<PhysicsBody::FixtureTag*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline int shape_of(const b2Fixture* f) {
    auto* t = tag_of(f);
    return t ? t->shape : 0;
}

inline double wrap_angle(double a) {
    a = std::fmod(a + M_PI, 2 * M_PI);
    if (a < 0) a += 2 * M_PI;
    return a - M_PI;
}

inline Transform2D rigid(Vector2 origin, double angle) { return Transform2D::make(origin, angle, {1, 1}); }

inline bool same_basis(const Transform2D& a, const Transform2D& b) {
    auto near = [](Vector2 p, Vector2 q) { return std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9; };
    return near(a.x, b.x) && near(a.y, b.y);
}

// Whether `t`'s basis is, bit for bit, the one the body's kept turn was worked out from (bits,
// not values: the angle of a basis turned half round tells 0 from -0).
inline bool kept_turn_holds(const PhysicsBody& b, const Transform2D& t) {
    auto same_bits = [](Vector2 p, Vector2 q) {
        return std::bit_cast<uint64_t>(p.x) == std::bit_cast<uint64_t>(q.x) &&
               std::bit_cast<uint64_t>(p.y) == std::bit_cast<uint64_t>(q.y);
    };
    return b.turn_valid && same_bits(t.x, b.turn_x) && same_bits(t.y, b.turn_y);
}

inline b2BodyType b2_type(const PhysicsBody* b) {
    switch (b->kind) {
        case BodyKind::Kinematic: return b2_kinematicBody;
        case BodyKind::Rigid: {
            auto* r = static_cast<RigidBody2D*>(b->object);
            if (r->get_mode() == RigidBody2D::Static) return b2_staticBody;
            if (r->get_mode() == RigidBody2D::Kinematic) return b2_kinematicBody;
            return b2_dynamicBody;
        }
        default: return b2_staticBody;
    }
}

inline bool is_sensor(const b2Fixture* f) { return f->IsSensor(); }

inline b2AABB inflate(b2AABB a, float by) {
    a.lowerBound -= b2Vec2(by, by);
    a.upperBound += b2Vec2(by, by);
    return a;
}

inline b2AABB merged(const b2AABB& a, const b2AABB& b) {
    b2AABB r;
    r.Combine(a, b);
    return r;
}

// The bounds `body` sweeps from `from` to where it is now, widened a little; false when it has no
// fixtures.
inline bool sweep_box(const b2Body* body, b2Vec2 from, b2AABB& box) {
    const b2Fixture* f = body->GetFixtureList();
    if (!f) return false;
    box.lowerBound = box.upperBound = body->GetPosition();  // replaced by the first child's box
    bool first = true;
    for (; f; f = f->GetNext()) {
        for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, body->GetTransform(), c);
            if (first) box = a;
            else box.Combine(a);
            first = false;
        }
    }
    b2Vec2 d = from - body->GetPosition();
    b2AABB moved = box;
    moved.lowerBound += d;
    moved.upperBound += d;
    box.Combine(moved);
    box.lowerBound -= b2Vec2(0.1f, 0.1f);
    box.upperBound += b2Vec2(0.1f, 0.1f);
    return true;
}

// Whether a dynamic body's fixture other than `self`'s lies in `box` by Box2D's tree.
inline bool dynamic_near(b2World* w, const b2Body* self, const b2AABB& box) {
    struct Cb {
        const b2BroadPhase* bp;
        const b2Body* self;
        bool found = false;
        bool QueryCallback(int32 id) {
            auto* proxy = static_cast<b2FixtureProxy*>(bp->GetUserData(id));
            const b2Body* o = proxy->fixture->GetBody();
            if (o != self && o->GetType() == b2_dynamicBody && !proxy->fixture->IsSensor()) {
                found = true;
                return false;
            }
            return true;
        }
    } cb{&w->GetContactManager().m_broadPhase, self};
    w->GetContactManager().m_broadPhase.Query(&cb, box);
    return cb.found;
}

inline b2Transform b2xf(const Transform2D& g) { return b2Transform(to_m(g.origin), b2Rot(float(g.rotation()))); }

inline bool has_exception(const PhysicsBody* a, const PhysicsBody* b) {
    return (a->object && b->node && a->object->has_exception(b->node)) ||
           (b->object && a->node && b->object->has_exception(a->node));
}

inline bool bodies_meet(const PhysicsBody* a, const PhysicsBody* b) {
    if (a == b) return false;
    if (!PhysicsServer::layers_meet(a->layer, a->mask, b->layer, b->mask)) return false;
    return !has_exception(a, b);
}

inline bool excluded(const std::vector<uint64_t>& ex, uint64_t id) {
    return !ex.empty() && std::find(ex.begin(), ex.end(), id) != ex.end();
}

// World-space blocking direction of a one-way fixture.
inline b2Vec2 one_way_dir(const b2Fixture* f) {
    auto* t = tag_of(f);
    return b2Mul(f->GetBody()->GetTransform().q, b2Vec2(float(t->one_way_x), float(t->one_way_y)));
}

}  // namespace mir::physics_detail
