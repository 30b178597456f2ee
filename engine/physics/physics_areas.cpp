#include "engine/physics/physics_server.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_internal.h"

namespace mir {

using namespace physics_detail;

// ---- areas and signals ----------------------------------------------------------------------

void PhysicsServer::collect_changed_bounds(std::vector<ChangedBounds>& out) {
    out.clear();
    constexpr float kSlack = 0.01f;  // beyond the exact tests' tolerance
    for (PhysicsBody* b : order_) {
        const b2Transform& xf = b->body->GetTransform();
        bool changed = b->area_changed || !b->area_seen || xf.p.x != b->area_xf[0] || xf.p.y != b->area_xf[1] ||
                       xf.q.s != b->area_xf[2] || xf.q.c != b->area_xf[3];
        if (b->kind == BodyKind::Area) {
            auto* a = static_cast<Area2D*>(b->object);
            changed = changed || a->is_monitorable() != b->seen_monitorable || a->is_monitoring() != b->seen_monitoring;
            b->seen_monitorable = a->is_monitorable();
            b->seen_monitoring = a->is_monitoring();
        }
        b->area_changed_now = changed;
        if (!changed) continue;
        // The query grid holds each fixture child's bounds where the body is now.
        b2AABB box;
        box.lowerBound.SetZero();
        box.upperBound.SetZero();
        const bool has_box = grid_->bounds_of(b, box);
        std::array<float, 4> around{};
        bool any = false;
        auto add = [&](float lx, float ly, float ux, float uy) {
            if (!any) around = {lx, ly, ux, uy};
            around = {std::min(around[0], lx), std::min(around[1], ly), std::max(around[2], ux),
                      std::max(around[3], uy)};
            any = true;
        };
        if (b->area_seen && b->area_has_box) add(b->area_box[0], b->area_box[1], b->area_box[2], b->area_box[3]);
        if (has_box) add(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y);
        if (any) out.push_back({{around[0] - kSlack, around[1] - kSlack, around[2] + kSlack, around[3] + kSlack}, b});
        b->area_seen = true;
        b->area_changed = false;
        b->area_xf[0] = xf.p.x;
        b->area_xf[1] = xf.p.y;
        b->area_xf[2] = xf.q.s;
        b->area_xf[3] = xf.q.c;
        b->area_has_box = has_box;
        if (has_box) {
            b->area_box[0] = box.lowerBound.x;
            b->area_box[1] = box.lowerBound.y;
            b->area_box[2] = box.upperBound.x;
            b->area_box[3] = box.upperBound.y;
        }
    }
}

void PhysicsServer::update_areas_and_dispatch() {
    flush();
    for (PhysicsBody* b : order_)
        if (b->kind == BodyKind::Area) sync_from_node(b);
    flush();
    // Overlaps change only where something moved or changed: other areas keep theirs, and an
    // area that did not change looks again only at the bodies that changed near it.
    std::vector<ChangedBounds>& changed = changed_bounds_;
    collect_changed_bounds(changed);
    // By left edge: an area looks only at bounds that start less than the widest one's width
    // before its own left edge.
    std::sort(changed.begin(), changed.end(), [](const auto& p, const auto& q) { return p.box[0] < q.box[0]; });
    float widest = 0;
    for (const auto& c : changed) widest = std::max(widest, c.box[2] - c.box[0]);
    // Areas may be removed while signals run: work on ids.
    std::vector<uint64_t> areas;
    if (!changed.empty())
        for (PhysicsBody* b : order_)
            if (b->kind == BodyKind::Area) areas.push_back(b->id);
    std::vector<PhysicsBody*> near;
    for (uint64_t id : areas) {
        PhysicsBody* a = find(id);
        if (!a) continue;
        if (a->area_changed_now || !a->area_has_box) {
            update_area(a);
            continue;
        }
        const float* box = a->area_box;
        near.clear();
        auto it = std::lower_bound(changed.begin(), changed.end(), box[0] - widest,
                                   [](const auto& c, float x) { return c.box[0] < x; });
        for (; it != changed.end() && it->box[0] <= box[2]; ++it)
            if (box[0] <= it->box[2] && it->box[1] <= box[3] && box[1] <= it->box[3] && it->body != a)
                near.push_back(it->body);
        if (!near.empty()) update_area_near(a, near);
    }
    dispatch();
}

namespace {

// Whether `area` meets `o` at all (before any shape is tested).
bool area_meets(const PhysicsBody* area, const PhysicsBody* o) {
    if (o == area) return false;
    if (o->kind == BodyKind::Area && !static_cast<Area2D*>(o->object)->is_monitorable()) return false;
    return PhysicsServer::layers_meet(area->layer, area->mask, o->layer, o->mask);
}

}  // namespace

void PhysicsServer::update_area(PhysicsBody* area) {
    auto* a = static_cast<Area2D*>(area->object);
    static thread_local std::vector<PhysicsBody::Overlap> now;  // scratch: no script runs in here
    now.clear();
    if (a->is_monitoring()) {
        static thread_local std::vector<Candidate> cands;
        const b2Transform& xf = area->body->GetTransform();
        for (b2Fixture* f = area->body->GetFixtureList(); f; f = f->GetNext())
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                geom::Core mine;
                mine.set(f->GetShape(), child);
                query_box(mine.aabb(xf), cands, true, area->layer, area->mask);
                for (auto& c : cands) {
                    PhysicsBody* o = rec_of(c.fixture);
                    if (!area_meets(area, o)) continue;
                    geom::Core theirs;
                    theirs.set(c.fixture->GetShape(), c.child);
                    if (!geom::overlap(mine, xf, theirs, c.fixture->GetBody()->GetTransform())) continue;
                    now.push_back(
                        {o->id, shape_of(c.fixture), shape_of(f), o->kind == BodyKind::Area, NodeRef(o->node)});
                }
            }
        std::sort(now.begin(), now.end());
        now.erase(std::unique(now.begin(), now.end()), now.end());
    }
    set_overlaps(area, now);
}

void PhysicsServer::update_area_near(PhysicsBody* area, const std::vector<PhysicsBody*>& near) {
    auto* a = static_cast<Area2D*>(area->object);
    static thread_local std::vector<PhysicsBody::Overlap> now;  // scratch: no script runs in here
    now.clear();
    if (a->is_monitoring()) {
        // What the full query would find for the bodies near: the same bounds test as the
        // query grid's, then the same exact test.
        auto is_near = [&](uint64_t id) {
            return std::any_of(near.begin(), near.end(), [id](const PhysicsBody* b) { return b->id == id; });
        };
        for (const auto& o : area->overlaps)
            if (!is_near(o.other)) now.push_back(o);
        const b2Transform& xf = area->body->GetTransform();
        for (b2Fixture* f = area->body->GetFixtureList(); f; f = f->GetNext())
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                geom::Core mine;
                mine.set(f->GetShape(), child);
                const b2AABB box = mine.aabb(xf);
                for (PhysicsBody* o : near) {
                    if (!area_meets(area, o)) continue;
                    const b2Transform& oxf = o->body->GetTransform();
                    size_t i = 0;  // the query grid holds each child's bounds where the body is now
                    for (b2Fixture* g = o->body->GetFixtureList(); g; g = g->GetNext())
                        for (int c = 0; c < g->GetShape()->GetChildCount(); ++c, ++i) {
                            const b2AABB* gb = grid_->child_bounds(o, i);
                            b2AABB own;
                            if (!gb) {
                                g->GetShape()->ComputeAABB(&own, oxf, c);
                                gb = &own;
                            }
                            if (!b2TestOverlap(*gb, box)) continue;
                            geom::Core theirs;
                            theirs.set(g->GetShape(), c);
                            if (!geom::overlap(mine, xf, theirs, oxf)) continue;
                            now.push_back(
                                {o->id, shape_of(g), shape_of(f), o->kind == BodyKind::Area, NodeRef(o->node)});
                        }
                }
            }
        std::sort(now.begin(), now.end());
        now.erase(std::unique(now.begin(), now.end()), now.end());
    }
    set_overlaps(area, now);
}

void PhysicsServer::set_overlaps(PhysicsBody* area, std::vector<PhysicsBody::Overlap>& now) {
    CollisionObject2D* a = area->object;
    if (now == area->overlaps) return;  // nothing came or went
    std::vector<PhysicsBody::Overlap> gone, came;
    std::set_difference(area->overlaps.begin(), area->overlaps.end(), now.begin(), now.end(), std::back_inserter(gone));
    std::set_difference(now.begin(), now.end(), area->overlaps.begin(), area->overlaps.end(), std::back_inserter(came));
    auto has_other = [](const std::vector<PhysicsBody::Overlap>& v, uint64_t id) {
        return std::any_of(v.begin(), v.end(), [&](auto& o) { return o.other == id; });
    };
    for (size_t i = 0; i < gone.size(); ++i) {
        auto& g = gone[i];
        queue_signal(a, g.other_is_area ? "area_shape_exited" : "body_shape_exited",
                     {Value(int64_t(g.other)), Value(g.node), g.other_shape, g.own_shape});
        bool last = i + 1 == gone.size() || gone[i + 1].other != g.other;
        if (last && !has_other(now, g.other))
            queue_signal(a, g.other_is_area ? "area_exited" : "body_exited", {Value(g.node)});
    }
    for (size_t i = 0; i < came.size(); ++i) {
        auto& c = came[i];
        bool first = i == 0 || came[i - 1].other != c.other;
        if (first && !has_other(area->overlaps, c.other))
            queue_signal(a, c.other_is_area ? "area_entered" : "body_entered", {Value(c.node)});
        queue_signal(a, c.other_is_area ? "area_shape_entered" : "body_shape_entered",
                     {Value(int64_t(c.other)), Value(c.node), c.other_shape, c.own_shape});
    }
    area->overlaps.swap(now);
}

void PhysicsServer::queue_signal(Object* emitter, const char* signal, Args args) {
    pending_.push_back({NodeRef(emitter), signal, std::move(args)});
}

void PhysicsServer::dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    // Signals queued while dispatching (a listener moving things) wait for the next round.
    auto list = std::move(pending_);
    pending_.clear();
    for (auto& p : list) {
        Object* e = p.emitter.object();
        if (!e) continue;
        e->emit_signal(p.signal, p.args);
    }
    dispatching_ = false;
}

}  // namespace mir
