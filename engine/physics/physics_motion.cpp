#include "engine/physics/physics_server.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_internal.h"

namespace mir {

using namespace physics_detail;

// ---- queries --------------------------------------------------------------------------------

namespace {

bool query_accepts(const PhysicsQuery& q, const std::vector<uint64_t>& ex, const b2Fixture* f) {
    PhysicsBody* o = rec_of(f);
    if (is_sensor(f) ? !q.areas : !q.bodies) return false;
    if ((q.mask & o->layer) == 0) return false;
    return !excluded(ex, o->id);
}

void exclusion_ids(const PhysicsServer& s, const PhysicsQuery& q, std::vector<uint64_t>& ids) {
    ids.clear();
    for (const Node* n : q.exclude)
        if (PhysicsBody* b = s.find(n)) ids.push_back(b->id);
}

std::vector<uint64_t> exclusion_ids(const PhysicsServer& s, const PhysicsQuery& q) {
    std::vector<uint64_t> ids;
    exclusion_ids(s, q, ids);
    return ids;
}

// How far apart two boxes lie along the axis that parts them most (negative when they overlap): no
// point of one is nearer the other.
float gap(const b2AABB& a, const b2AABB& b) {
    return std::max(std::max(b.lowerBound.x - a.upperBound.x, a.lowerBound.x - b.upperBound.x),
                    std::max(b.lowerBound.y - a.upperBound.y, a.lowerBound.y - b.upperBound.y));
}
// Well beyond the rounding of the exact tests (metres).
constexpr float kApart = 1e-3f;

void add_hit(std::vector<PhysicsShapeHit>& out, PhysicsBody* o, int shape) {
    for (auto& h : out)
        if (h.collider_id == o->id && h.shape == shape) return;
    out.push_back({o->node, o->id, shape});
}

}  // namespace

void PhysicsServer::query_box(const b2AABB& box, std::vector<Candidate>& out, bool sensors, uint32_t layer,
                              uint32_t mask) {
    grid_->query(box, out, sensors, layer, mask);
}

size_t PhysicsServer::query_cells_in_use() const { return grid_->cells_in_use(); }

std::optional<PhysicsRayHit> PhysicsServer::intersect_ray(Vector2 from, Vector2 to, const PhysicsQuery& q) {
    if (!physics_finite(from, "ray start") || !physics_finite(to, "ray end")) return std::nullopt;
    flush();
    if ((to - from).length_squared() < 1e-12) return std::nullopt;
    static thread_local std::vector<uint64_t> ex;  // scratch: no script runs in here
    exclusion_ids(*this, q, ex);
    b2RayCastInput in;
    in.p1 = to_m(from);
    in.p2 = to_m(to);
    in.maxFraction = 1;
    b2AABB box;
    box.lowerBound = b2Min(in.p1, in.p2);
    box.upperBound = b2Max(in.p1, in.p2);
    static thread_local std::vector<Candidate> cands;  // scratch: no script runs in here
    query_box(box, cands, q.areas, 0, q.mask);
    // The nearest hit; between equals the first candidate.
    bool hit = false;
    PhysicsRayHit r;
    for (auto& c : cands) {
        if (!query_accepts(q, ex, c.fixture)) continue;
        b2RayCastOutput o;
        if (!c.fixture->RayCast(&o, in, c.child) || !(o.fraction < in.maxFraction)) continue;
        in.maxFraction = o.fraction;
        hit = true;
        PhysicsBody* b = rec_of(c.fixture);
        const b2Vec2 p = (1.0f - o.fraction) * in.p1 + o.fraction * in.p2;
        r = {b->node, b->id, shape_of(c.fixture), to_px(p), Vector2(o.normal.x, o.normal.y)};
    }
    if (!hit) return std::nullopt;
    return r;
}

std::vector<PhysicsShapeHit> PhysicsServer::intersect_point(Vector2 point, const PhysicsQuery& q, int max_results) {
    flush();
    std::vector<PhysicsShapeHit> out;
    auto ex = exclusion_ids(*this, q);
    b2Vec2 p = to_m(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    std::vector<Candidate> cands;
    query_box(box, cands, q.areas, 0, q.mask);
    for (auto& c : cands) {
        if (int(out.size()) >= max_results) break;
        if (!query_accepts(q, ex, c.fixture)) continue;
        if (!c.fixture->TestPoint(p)) continue;
        add_hit(out, rec_of(c.fixture), shape_of(c.fixture));
    }
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.collider_id < b.collider_id; });
    return out;
}

std::vector<PhysicsShapeHit> PhysicsServer::intersect_shape(const Shape2D& shape, const Transform2D& xf,
                                                            const PhysicsQuery& q, int max_results) {
    flush();
    std::vector<PhysicsShapeHit> out;
    auto ex = exclusion_ids(*this, q);
    b2Transform id;
    id.SetIdentity();
    std::vector<Candidate> cands;
    for (auto& piece : shape_pieces(shape, xf)) {
        geom::with_b2_shapes(piece, [&](const b2Shape& s) {
            for (int child = 0; child < s.GetChildCount(); ++child) {
                geom::Core mine;
                mine.set(&s, child);
                query_box(mine.aabb(id), cands, q.areas, 0, q.mask);
                for (auto& c : cands) {
                    if (int(out.size()) >= max_results) return;
                    if (!query_accepts(q, ex, c.fixture)) continue;
                    geom::Core theirs;
                    theirs.set(c.fixture->GetShape(), c.child);
                    if (geom::overlap(mine, id, theirs, c.fixture->GetBody()->GetTransform()))
                        add_hit(out, rec_of(c.fixture), shape_of(c.fixture));
                }
            }
        });
    }
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.collider_id < b.collider_id; });
    return out;
}

// ---- kinematic motion -----------------------------------------------------------------------

bool PhysicsServer::test_motion(PhysicsBody* self, const Transform2D& from, Vector2 motion, double margin_px,
                                PhysicsMotionResult& r, const std::vector<uint64_t>& exclude) {
    r = PhysicsMotionResult();
    if (!physics_finite(*self, from) || !physics_finite(motion, "motion")) return false;
    flush();
    struct Piece {
        geom::Core core;
        int shape;
        b2AABB start, end;  // its bounds where the pass starts and, moving, where the motion ends
        b2AABB box;         // what the pass tests: its bounds there (the whole sweep for the cast)
    };
    // Scratch kept between calls (nothing here calls back into a script): no allocation per move.
    // The pieces stay built between calls: a move fills them in place.
    static thread_local std::vector<Piece> built;
    static thread_local std::vector<Candidate> cands;
    size_t count = 0;
    for (b2Fixture* f = self->body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
            if (count == built.size()) built.emplace_back();
            Piece& p = built[count++];
            p.core.set(f->GetShape(), c);
            p.shape = shape_of(f);
        }
    }
    if (count == 0) {
        r.travel = motion;
        return false;
    }
    const std::span<Piece> mine(built.data(), count);
    const float margin = float(std::max(margin_px, 0.01) / kPPM);
    // The body's own basis usually: its angle is known without the trigonometry.
    const bool known_turn = kept_turn_holds(*self, from);
    b2Transform xf(to_m(from.origin), b2Rot(float(known_turn ? self->turn_angle : from.rotation())));
    const b2Vec2 d = to_m(motion);
    const bool moving = d.LengthSquared() > 0;
    // Each piece's bounds at `t` and, moving, at the end of the motion from there.
    auto place = [&](const b2Transform& t) {
        b2Transform e = t;
        e.p += d;
        for (auto& p : mine) {
            p.start = p.core.aabb(t);
            if (moving) p.end = p.core.aabb(e);
        }
    };
    auto bounds = [&](b2AABB Piece::*which) {
        b2AABB box = mine[0].*which;
        for (size_t i = 1; i < count; ++i) box = merged(box, mine[i].*which);
        return box;
    };
    auto usable = [&](const b2Fixture* f) {
        if (f->IsSensor()) return false;
        PhysicsBody* o = rec_of(f);
        return bodies_meet(self, o) && !excluded(exclude, o->id);
    };

    // 1. Recovery: push out of whatever the body starts inside, to the margin.
    b2Vec2 recover(0, 0);
    geom::Contact deepest{b2Vec2(0, 0), 0, b2Vec2(0, 0)};
    PhysicsBody* deepest_body = nullptr;
    int deepest_shape = 0, deepest_local = 0;
    float deepest_sep = 0;
    // One broadphase query over the whole sweep serves the first recovery pass and the cast;
    // only a body that was pushed out queries again.
    auto swept_box = [&] {
        b2AABB box = bounds(&Piece::start);
        if (moving) box = merged(box, bounds(&Piece::end));
        return inflate(box, margin);
    };
    // The obstacle's piece under test, filled only for one near enough to test.
    static thread_local geom::Core theirs;
    // Sensors never block a move, nor bodies whose layers do not meet ours.
    place(xf);
    query_box(swept_box(), cands, false, self->layer, self->mask);
    for (int iter = 0; iter < 4; ++iter) {
        b2Transform at = xf;
        at.p += recover;
        for (auto& p : mine) p.box = iter > 0 ? p.core.aabb(at) : p.start;
        if (iter > 0) query_box(inflate(bounds(&Piece::box), margin), cands, false, self->layer, self->mask);
        b2Vec2 push(0, 0);
        for (auto& c : cands) {
            if (!usable(c.fixture)) continue;
            bool have_theirs = false;
            const b2Transform& oxf = c.fixture->GetBody()->GetTransform();
            auto* tag = tag_of(c.fixture);
            for (auto& p : mine) {
                // Shapes whose bounds lie apart cannot overlap.
                if (gap(p.box, c.box) > kApart) continue;
                if (!have_theirs) theirs.set(c.fixture->GetShape(), c.child);
                have_theirs = true;
                geom::Contact k[2];
                int n = geom::penetration(p.core, at, theirs, oxf, k);
                for (int i = 0; i < n; ++i) {
                    if (tag && tag->one_way) {
                        b2Vec2 dir = one_way_dir(c.fixture);
                        if (b2Dot(k[i].normal, -dir) < 0.7f || -k[i].separation > float(tag->one_way_margin / kPPM))
                            continue;
                    }
                    float need = (margin - k[i].separation) - b2Dot(push, k[i].normal);
                    if (need > 0) push += need * k[i].normal;
                    if (k[i].separation < deepest_sep) {
                        deepest_sep = k[i].separation;
                        deepest = k[i];
                        deepest_body = rec_of(c.fixture);
                        deepest_shape = shape_of(c.fixture);
                        deepest_local = p.shape;
                    }
                }
            }
        }
        if (push.LengthSquared() == 0) break;
        recover += push;
    }
    xf.p += recover;

    // 2. Cast along the motion, stopping `margin` short of the first obstacle.
    float best = 1;
    bool hit = false;
    if (moving) {
        if (recover.LengthSquared() > 0) {
            place(xf);
            query_box(swept_box(), cands, false, self->layer, self->mask);
        }
        for (auto& p : mine) p.box = merged(p.start, p.end);
        const float out_of_reach = margin + std::max(0.25f * margin, 2e-5f) + d.Length() + kApart;
        for (auto& c : cands) {
            if (!usable(c.fixture)) continue;
            auto* tag = tag_of(c.fixture);
            b2Vec2 ow(0, 0);
            if (tag && tag->one_way) {
                ow = one_way_dir(c.fixture);
                if (b2Dot(d, ow) <= 0) continue;  // not moving against its blocking side
            }
            bool have_theirs = false;
            const b2Transform& oxf = c.fixture->GetBody()->GetTransform();
            for (auto& p : mine) {
                // Farther from the whole sweep than the motion's length past the margin: the cast's
                // first step would already leave the motion.
                if (gap(p.box, c.box) > out_of_reach) continue;
                if (!have_theirs) theirs.set(c.fixture->GetShape(), c.child);
                have_theirs = true;
                b2Vec2 n, point;
                float t = geom::cast(p.core, xf, d, theirs, oxf, margin, n, point);
                if (t < 0 || t > best || (hit && t == best)) continue;
                if (tag && tag->one_way && b2Dot(n, -ow) < 0.7f) continue;
                best = t;
                hit = true;
                PhysicsBody* o = rec_of(c.fixture);
                r.normal = Vector2(n.x, n.y);
                r.position = to_px(point);
                r.collider_id = o->id;
                r.collider = o->node;
                r.collider_shape = shape_of(c.fixture);
                r.local_shape = p.shape;
                r.collider_kind = o->kind;
            }
        }
    }
    Vector2 rec_px = to_px(recover);
    r.travel = rec_px + motion * double(hit ? best : 1.0f);
    r.remainder = hit ? motion * double(1.0f - best) : Vector2();
    if (hit) {
        r.collided = true;
    } else if (deepest_body && motion.length_squared() < 1e-12) {
        // Not moving but pushed out of something (a platform rose into it): that is the contact.
        r.collided = true;
        r.normal = Vector2(deepest.normal.x, deepest.normal.y);
        r.position = to_px(deepest.point);
        r.collider_id = deepest_body->id;
        r.collider = deepest_body->node;
        r.collider_shape = deepest_shape;
        r.local_shape = deepest_local;
        r.collider_kind = deepest_body->kind;
    }
    if (r.collided)
        if (PhysicsBody* o = find(r.collider_id)) r.collider_velocity = point_velocity(o, r.position);
    return r.collided;
}

Vector2 PhysicsServer::point_velocity(const PhysicsBody* b, Vector2 world_px) const {
    if (!b->body) return {};
    if (b->body->GetType() == b2_dynamicBody) return to_px(b->body->GetLinearVelocityFromWorldPoint(to_m(world_px)));
    Vector2 r = world_px - to_px(b->body->GetPosition());
    double w = b->angular_velocity + b->constant_angular;
    return b->velocity + b->constant_velocity + Vector2(-r.y, r.x) * w;
}

Vector2 PhysicsServer::to_body_local(const PhysicsBody* b, Vector2 world_px) const {
    return to_px(b->body->GetLocalPoint(to_m(world_px)));
}

Vector2 PhysicsServer::from_body_local(const PhysicsBody* b, Vector2 local_px) const {
    return to_px(b->body->GetWorldPoint(to_m(local_px)));
}

void PhysicsServer::apply_push(PhysicsBody* b, Vector2 world_px, Vector2 into, double speed) {
    // Gives the rigid body at least `speed` along `into` at the contact point, as a body of
    // infinite mass pushing it would.
    b2Body* body = b->body;
    if (!body || body->GetType() != b2_dynamicBody || speed <= 0) return;
    b2Vec2 p = to_m(world_px);
    b2Vec2 n(float(into.x), float(into.y));
    float have = b2Dot(body->GetLinearVelocityFromWorldPoint(p), n);
    float want = float(speed / kPPM);
    if (have >= want) return;
    b2Vec2 rr = p - body->GetWorldCenter();
    float rn = b2Cross(rr, n);
    float inv = body->GetMass() > 0 ? 1.0f / body->GetMass() : 0.0f;
    b2Vec2 lc = body->GetLocalCenter();
    float i_centre = body->GetInertia() - body->GetMass() * b2Dot(lc, lc);  // Box2D reports it about the origin
    float inv_i = i_centre > 0 ? 1.0f / i_centre : 0.0f;
    float k = inv + rn * rn * inv_i;
    if (k <= 0) return;
    body->ApplyLinearImpulse(((want - have) / k) * n, p, true);
}

}  // namespace mir
