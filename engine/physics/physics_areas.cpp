#include "engine/physics/physics_server.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_internal.h"

namespace mir {

using namespace physics_detail;

// ---- areas and signals ----------------------------------------------------------------------

namespace {

// Sorts a list that is nearly sorted already (last tick's order) by `key`, keeping equal keys in
// place: a pass and a few steps back where something moved past a neighbour.
template <class T, class Key>
void settle(std::vector<T>& v, Key key) {
    for (size_t i = 1; i < v.size(); ++i) {
        const float k = key(v[i]);
        if (!(k < key(v[i - 1]))) continue;
        T moving = v[i];
        size_t j = i;
        for (; j > 0 && k < key(v[j - 1]); --j) v[j] = v[j - 1];
        v[j] = moving;
    }
}

float left_key(const PhysicsBody* b) { return b->area_has_box ? b->area_box[0] : INFINITY; }

}  // namespace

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
        b->area_seen = true;
        b->area_changed = false;
        b->area_xf[0] = xf.p.x;
        b->area_xf[1] = xf.p.y;
        b->area_xf[2] = xf.q.s;
        b->area_xf[3] = xf.q.c;
        // Old and new places together, kept until the list is built in left-edge order.
        std::array<float, 4>& around = b->area_around;
        b->area_in_changed = b->area_has_box || has_box;
        if (b->area_has_box) around = {b->area_box[0], b->area_box[1], b->area_box[2], b->area_box[3]};
        if (has_box) {
            const std::array<float, 4> now{box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
            if (!b->area_has_box) around = now;
            around = {std::min(around[0], now[0]), std::min(around[1], now[1]), std::max(around[2], now[2]),
                      std::max(around[3], now[3])};
            std::copy(now.begin(), now.end(), b->area_box);
        }
        b->area_has_box = has_box;
    }
    settle(by_left_, left_key);
    settle(areas_by_left_, left_key);
    for (PhysicsBody* b : by_left_) {
        if (!b->area_changed_now || !b->area_in_changed) continue;
        const std::array<float, 4>& a = b->area_around;
        out.push_back({{a[0] - kSlack, a[1] - kSlack, a[2] + kSlack, a[3] + kSlack}, b});
    }
    // By left edge: a body that moved left of a neighbour takes a step or two back.
    settle(out, [](const ChangedBounds& c) { return c.box[0]; });
}

void PhysicsServer::update_areas_and_dispatch() {
    flush();
    // Bodies registered since the last update join the lists, placed by left edge below.
    for (; listed_ < order_.size(); ++listed_) {
        PhysicsBody* b = order_[listed_];
        b->area_listed = true;
        by_left_.push_back(b);
        if (b->kind != BodyKind::Area) continue;
        areas_.push_back(b);
        areas_by_left_.push_back(b);
    }
    for (size_t i = 0; i < areas_.size(); ++i) {
        areas_[i]->area_slot = int(i);
        sync_from_node(areas_[i]);
    }
    flush();
    // Overlaps change only where something moved or changed: other areas keep theirs, and an
    // area that did not change looks again only at the bodies that changed near it.
    std::vector<ChangedBounds>& changed = changed_bounds_;
    collect_changed_bounds(changed);
    if (changed.empty()) {
        dispatch();
        return;
    }
    // The areas that stand still, by left edge, swept along the changed bounds by left edge: the
    // sweep holds those that began left of the area and still reach it, and looks ahead at those
    // that begin within it.
    sweep_areas_.clear();
    for (PhysicsBody* b : areas_by_left_)
        if (!b->area_changed_now && b->area_has_box) sweep_areas_.push_back(b);
    near_.clear();
    near_spans_.assign(areas_.size(), {0, 0});
    sweep_active_.clear();
    size_t next = 0;
    for (PhysicsBody* a : sweep_areas_) {
        const float* box = a->area_box;
        for (; next < changed.size() && changed[next].box[0] < box[0]; ++next) sweep_active_.push_back(uint32_t(next));
        const auto begin = uint32_t(near_.size());
        auto meets = [&](const ChangedBounds& c) {
            return c.box[1] <= box[3] && box[1] <= c.box[3] && c.body != a;
        };
        size_t kept = 0;
        for (uint32_t i : sweep_active_) {
            const ChangedBounds& c = changed[i];
            if (c.box[2] < box[0]) continue;  // ends left of this area, so of every later one
            sweep_active_[kept++] = i;
            if (meets(c)) near_.push_back(c.body);
        }
        sweep_active_.resize(kept);
        for (size_t i = next; i < changed.size() && changed[i].box[0] <= box[2]; ++i)
            if (meets(changed[i])) near_.push_back(changed[i].body);
        near_spans_[size_t(a->area_slot)] = {begin, uint32_t(near_.size())};
    }
    // In registration order, as their signals are queued. No script runs until the dispatch.
    for (PhysicsBody* a : areas_) {
        if (a->area_changed_now || !a->area_has_box) {
            update_area(a);
            continue;
        }
        const auto [begin, end] = near_spans_[size_t(a->area_slot)];
        if (end > begin) update_area_near(a, std::span<PhysicsBody* const>(near_.data() + begin, end - begin));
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

namespace {

// An overlap found by an update, before it is known whether anything came or went: the keys of
// PhysicsBody::Overlap, in its order, and the other body.
struct Hit {
    uint64_t other;
    int other_shape;
    int own_shape;
    PhysicsBody* body;
    auto key() const { return std::tie(other, other_shape, own_shape); }
    bool operator<(const Hit& h) const { return key() < h.key(); }
    bool operator==(const Hit& h) const { return key() == h.key(); }
    bool same(const PhysicsBody::Overlap& o) const {
        return other == o.other && other_shape == o.other_shape && own_shape == o.own_shape;
    }
    PhysicsBody::Overlap overlap() const {
        return {other, other_shape, own_shape, body->kind == BodyKind::Area, NodeRef(body->node)};
    }
};

void sort_unique(std::vector<Hit>& hits) {
    std::sort(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
}

}  // namespace

void PhysicsServer::update_area(PhysicsBody* area) {
    auto* a = static_cast<Area2D*>(area->object);
    static thread_local std::vector<Hit> hits;  // scratch: no script runs in here
    hits.clear();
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
                    hits.push_back({o->id, shape_of(c.fixture), shape_of(f), o});
                }
            }
        sort_unique(hits);
    }
    const auto& was = area->overlaps;
    if (std::equal(hits.begin(), hits.end(), was.begin(), was.end(),
                   [](const Hit& h, const PhysicsBody::Overlap& o) { return h.same(o); }))
        return;  // nothing came or went
    static thread_local std::vector<PhysicsBody::Overlap> now;
    now.clear();
    for (const Hit& h : hits) now.push_back(h.overlap());
    set_overlaps(area, now);
}

void PhysicsServer::update_area_near(PhysicsBody* area, std::span<PhysicsBody* const> near) {
    auto* a = static_cast<Area2D*>(area->object);
    static thread_local std::vector<Hit> hits;  // scratch: no script runs in here
    hits.clear();
    if (a->is_monitoring()) {
        // What the full query would find for the bodies near: the same bounds test as the
        // query grid's, then the same exact test.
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
                            hits.push_back({o->id, shape_of(g), shape_of(f), o});
                        }
                }
            }
        sort_unique(hits);
    }
    // The overlaps with the bodies near, as they were, against what was found: the others stay.
    auto is_near = [&](uint64_t id) {
        return std::any_of(near.begin(), near.end(), [id](const PhysicsBody* b) { return b->id == id; });
    };
    size_t h = 0;
    bool same = true;
    for (const auto& o : area->overlaps) {
        if (!is_near(o.other)) continue;
        if (h == hits.size() || !hits[h].same(o)) {
            same = false;
            break;
        }
        ++h;
    }
    if (same && h == hits.size()) return;  // nothing came or went
    static thread_local std::vector<PhysicsBody::Overlap> now;
    now.clear();
    // Both in overlap order and about different bodies: merged, they stay in it.
    auto next = hits.begin();
    for (const auto& o : area->overlaps) {
        if (is_near(o.other)) continue;
        for (; next != hits.end() && next->other < o.other; ++next) now.push_back(next->overlap());
        now.push_back(o);
    }
    for (; next != hits.end(); ++next) now.push_back(next->overlap());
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
