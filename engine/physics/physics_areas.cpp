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

void PhysicsServer::collect_changed_bounds(std::vector<std::array<float, 4>>& out) {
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
        if (!changed) continue;
        b2AABB box;
        box.lowerBound.SetZero();
        box.upperBound.SetZero();
        bool has_box = false;
        for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext())
            for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
                b2AABB a;
                f->GetShape()->ComputeAABB(&a, xf, c);
                if (has_box) box.Combine(a);
                else box = a;
                has_box = true;
            }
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
        if (any) out.push_back({around[0] - kSlack, around[1] - kSlack, around[2] + kSlack, around[3] + kSlack});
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
    // Overlaps change only where something moved or changed: other areas keep theirs.
    std::vector<std::array<float, 4>>& changed = changed_bounds_;
    collect_changed_bounds(changed);
    // By left edge: an area looks only at bounds that start less than the widest one's width
    // before its own left edge.
    std::sort(changed.begin(), changed.end(), [](const auto& p, const auto& q) { return p[0] < q[0]; });
    float widest = 0;
    for (const auto& c : changed) widest = std::max(widest, c[2] - c[0]);
    auto near_change = [&](const PhysicsBody* a) {
        if (!a->area_has_box) return !changed.empty();
        const float* box = a->area_box;
        auto it = std::lower_bound(changed.begin(), changed.end(), box[0] - widest,
                                   [](const auto& c, float x) { return c[0] < x; });
        for (; it != changed.end() && (*it)[0] <= box[2]; ++it)
            if (box[0] <= (*it)[2] && (*it)[1] <= box[3] && box[1] <= (*it)[3]) return true;
        return false;
    };
    // Areas may be removed while signals run: work on ids.
    std::vector<uint64_t> areas;
    for (PhysicsBody* b : order_)
        if (b->kind == BodyKind::Area && near_change(b)) areas.push_back(b->id);
    for (uint64_t id : areas)
        if (PhysicsBody* a = find(id)) update_area(a);
    dispatch();
}

void PhysicsServer::update_area(PhysicsBody* area) {
    auto* a = static_cast<Area2D*>(area->object);
    std::vector<PhysicsBody::Overlap> now;
    if (a->is_monitoring()) {
        static thread_local std::vector<Candidate> cands;  // scratch: no script runs in here
        const b2Transform& xf = area->body->GetTransform();
        for (b2Fixture* f = area->body->GetFixtureList(); f; f = f->GetNext())
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                geom::Core mine;
                mine.set(f->GetShape(), child);
                query_box(mine.aabb(xf), cands);
                for (auto& c : cands) {
                    PhysicsBody* o = rec_of(c.fixture);
                    if (o == area) continue;
                    bool other_area = o->kind == BodyKind::Area;
                    if (other_area && !static_cast<Area2D*>(o->object)->is_monitorable()) continue;
                    if (!PhysicsServer::layers_meet(area->layer, area->mask, o->layer, o->mask)) continue;
                    geom::Core theirs;
                    theirs.set(c.fixture->GetShape(), c.child);
                    if (!geom::overlap(mine, xf, theirs, c.fixture->GetBody()->GetTransform())) continue;
                    now.push_back({o->id, shape_of(c.fixture), shape_of(f), other_area, NodeRef(o->node)});
                }
            }
        std::sort(now.begin(), now.end());
        now.erase(std::unique(now.begin(), now.end()), now.end());
    }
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
    area->overlaps = std::move(now);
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
