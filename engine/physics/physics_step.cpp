// The physics step: bodies synced from their nodes, Box2D stepped in as many sub-steps as the
// fastest body needs, then rigid bodies written back to their nodes and contacts reported.
#include "engine/physics/physics_server.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/query_grid.h"
#include "engine/scene/scene_tree.h"

namespace mir {

using namespace physics_detail;

// ---- stepping -------------------------------------------------------------------------------

void PhysicsServer::on_physics_step(double dt) {
    if (tree && tree->is_paused()) return;
    step(dt);
}

void PhysicsServer::on_after_physics() {
    if (tree && tree->is_paused()) return;
    update_areas_and_dispatch();
}

int PhysicsServer::substeps_needed(double dt) const {
    // Box2D clamps a step's rotation to pi/2 and translation to 2 m (by cutting the velocity):
    // keep each sub-step well inside both.
    double need = 1;
    for (const b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        need = std::max(need, std::fabs(body->GetAngularVelocity()) * dt / (0.4 * b2_maxRotation));
        need = std::max(need, body->GetLinearVelocity().Length() * dt / (0.4 * b2_maxTranslation));
    }
    return std::clamp(int(std::ceil(need)), std::max(1, min_substeps), std::max(1, max_substeps));
}

namespace {

// A fixture's broadphase proxies, which Box2D keeps to itself.
struct FixtureProxies : b2Fixture {
    static constexpr b2FixtureProxy* b2Fixture::*list = &FixtureProxies::m_proxies;
    static constexpr int32 b2Fixture::*count = &FixtureProxies::m_proxyCount;
};

// Whether a motion of (dx, dy) metres in one step is a jump rather than a sweep: the distance
// worked out only near the limit.
bool jumped(double dx, double dy) {
    constexpr double kLimit = kTeleport / kPPM;
    const double sq = dx * dx + dy * dy;
    if (sq < kLimit * kLimit * 0.999) return false;
    if (sq > kLimit * kLimit * 1.001) return true;
    return std::hypot(dx, dy) * kPPM > kTeleport;
}

}  // namespace

bool PhysicsServer::fat_dynamic_bounds(bool& any_dynamic) {
    constexpr size_t kFew = 48;  // beyond this the tree answers faster
    dynamic_boxes_.clear();
    any_dynamic = false;
    const b2BroadPhase& bp = world_->GetContactManager().m_broadPhase;
    for (const PhysicsBody* b : order_) {
        if (!b->body || b->body->GetType() != b2_dynamicBody) continue;
        any_dynamic = true;
        for (const b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            const b2FixtureProxy* proxies = f->*FixtureProxies::list;
            for (int32 i = 0; i < f->*FixtureProxies::count; ++i) {
                if (dynamic_boxes_.size() >= kFew) return false;
                dynamic_boxes_.push_back(bp.GetFatAABB(proxies[i].proxyId));
            }
        }
    }
    return true;
}

void PhysicsServer::step(double dt) {
    flush();
    // Static and kinematic bodies follow their nodes (moves through a parent are seen here); a
    // kinematic body's motion since the last step becomes its velocity during the step.
    struct Sweep {
        PhysicsBody* b;
        b2Vec2 to;
        float angle;
    };
    std::vector<Sweep> sweeps;
    // The fattened tree bounds of the dynamic bodies' solid proxies, which the sweeps below leave
    // alone: with few of them, a kinematic body tests them one by one instead of walking the tree.
    bool any_dynamic = false;
    const bool few_dynamic = fat_dynamic_bounds(any_dynamic);
    for (PhysicsBody* b : order_) {
        if (!b->body) continue;
        b2BodyType t = b->body->GetType();
        if (t == b2_dynamicBody) continue;
        if (b->object) sync_from_node(b);
        b2Vec2 p = b->body->GetPosition();
        float a = b->body->GetAngle();
        // Most bodies stand still: no angle wrapping or distance for them.
        double dx = p.x - b->step_x, dy = p.y - b->step_y, da = a == b->step_a ? 0.0 : wrap_angle(a - b->step_a);
        bool moved = dx != 0 || dy != 0 || da != 0;
        bool teleport = moved && (jumped(dx, dy) || std::fabs(da) > M_PI / 2);
        if (moved && !teleport) {
            b->velocity = Vector2(dx, dy) * (kPPM / dt);
            b->angular_velocity = da / dt;
        } else {
            b->velocity = {};
            b->angular_velocity = 0;
        }
        // Sweeping costs two broadphase moves: only worth it when a simulated body is near (none
        // can be when the world has none).
        b2AABB box;
        if (moved && !teleport && t == b2_kinematicBody && any_dynamic &&
            sweep_box(b->body, b2Vec2(float(b->step_x), float(b->step_y)), box) &&
            (few_dynamic ? std::any_of(dynamic_boxes_.begin(), dynamic_boxes_.end(),
                                       [&](const b2AABB& fat) { return b2TestOverlap(fat, box); })
                         : dynamic_near(world_.get(), b->body, box))) {
            sweeps.push_back({b, p, a});
            b->body->SetTransform(b2Vec2(float(b->step_x), float(b->step_y)), float(b->step_a));
            b->body->SetLinearVelocity(b2Vec2(float(dx / dt), float(dy / dt)));
            b->body->SetAngularVelocity(float(da / dt));
        }
    }
    int n = substeps_needed(dt);
    last_substeps_ = n;
    float h = float(dt / n);
    for (int i = 0; i < n; ++i) {
        for (PhysicsBody* b : order_) {
            if (b->kind != BodyKind::Rigid || b->body->GetType() != b2_dynamicBody) continue;
            auto* r = static_cast<RigidBody2D*>(b->object);
            if (r->applied_force.x != 0 || r->applied_force.y != 0)
                b->body->ApplyForceToCenter(to_m(r->applied_force), true);
            if (r->applied_torque != 0) b->body->ApplyTorque(float(r->applied_torque / (kPPM * kPPM)), true);
        }
        world_->Step(h, velocity_iterations, position_iterations);
    }
    for (auto& s : sweeps) {
        s.b->body->SetTransform(s.to, s.angle);
        s.b->body->SetLinearVelocity(b2Vec2_zero);
        s.b->body->SetAngularVelocity(0);
    }
    for (PhysicsBody* b : order_) {
        b2Vec2 p = b->body->GetPosition();
        if (p.x != b->step_x || p.y != b->step_y || b->body->GetAngle() != b->step_a) grid_->touch_moved(b);
        b->step_x = p.x;
        b->step_y = p.y;
        b->step_a = b->body->GetAngle();
    }

    // Rigid bodies write back to their nodes, parents before children.
    std::vector<PhysicsBody*> rigids;
    for (PhysicsBody* b : order_)
        if (b->kind == BodyKind::Rigid) rigids.push_back(b);
    std::stable_sort(rigids.begin(), rigids.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    for (PhysicsBody* b : rigids) {
        auto* r = static_cast<RigidBody2D*>(b->object);
        b2Body* body = b->body;
        bool asleep = !body->IsAwake();
        if (asleep != b->sleeping) {
            b->sleeping = asleep;
            r->sleeping_ = asleep;
            queue_signal(r, "sleeping_state_changed", {});
        }
        if (body->GetType() == b2_dynamicBody && !asleep) {
            Transform2D g = rigid(to_px(body->GetPosition()), body->GetAngle()) * b->basis;
            const CanvasItem* parent = r->parent_item();
            Transform2D local = parent ? parent->get_global_transform().affine_inverse() * g : g;
            Vector2 sc = r->get_scale();
            double sx = sc.x == 0 ? 1 : sc.x;
            r->writing_back_ = true;
            r->set_position(local.origin);
            r->set_rotation(std::atan2(local.x.y / sx, local.x.x / sx));
            r->writing_back_ = false;
            b->synced = r->get_global_transform();
        }
        if (r->contact_monitor && r->contacts_reported > 0) update_contacts(b);
        else if (!b->overlaps.empty() || !r->contacts_.empty()) {
            b->overlaps.clear();
            r->contacts_.clear();
        }
    }
}

void PhysicsServer::update_contacts(PhysicsBody* b) {
    auto* r = static_cast<RigidBody2D*>(b->object);
    std::vector<RigidBody2D::Contact> contacts;
    std::vector<PhysicsBody::Overlap> pairs;
    for (b2ContactEdge* ce = b->body->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        bool mine_a = c->GetFixtureA()->GetBody() == b->body;
        b2Fixture* own = mine_a ? c->GetFixtureA() : c->GetFixtureB();
        b2Fixture* other = mine_a ? c->GetFixtureB() : c->GetFixtureA();
        PhysicsBody* o = rec_of(other);
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        int pc = c->GetManifold()->pointCount;
        b2Vec2 p = pc > 1 ? 0.5f * (wm.points[0] + wm.points[1]) : wm.points[0];
        RigidBody2D::Contact k;
        k.collider = NodeRef(o->node);
        k.collider_id = o->id;
        k.collider_shape = shape_of(other);
        k.local_shape = shape_of(own);
        k.position = to_px(p);
        k.normal = Vector2(mine_a ? -wm.normal.x : wm.normal.x, mine_a ? -wm.normal.y : wm.normal.y);
        k.collider_velocity = point_velocity(o, k.position);
        pairs.push_back({o->id, k.collider_shape, k.local_shape, false, k.collider});
        contacts.push_back(k);
    }
    // Stable order, one entry per shape pair, at most contacts_reported.
    std::vector<size_t> idx(pairs.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t c) { return pairs[a] < pairs[c]; });
    std::vector<PhysicsBody::Overlap> now;
    r->contacts_.clear();
    for (size_t i : idx) {
        if (!now.empty() && now.back() == pairs[i]) continue;
        if (int(now.size()) >= r->contacts_reported) break;
        now.push_back(pairs[i]);
        r->contacts_.push_back(contacts[i]);
    }
    set_overlaps(b, now);
}

}  // namespace mir
