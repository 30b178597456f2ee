/*
 * Mirrors scene nodes and tile maps into one Box2D world, holding a PhysicsBody record for each
 * registered one. Registration creates the record and its b2Body at once, but shape and layer
 * changes only set flags and queue the record; flush() later rebuilds fixtures, refilters contacts
 * and creates waiting joints. by_id_ owns the records while order_, by_node_, tiles_ and dirty_
 * hold plain pointers to them, so destroy_body() clears those before it frees a record. Box2D user
 * data points back to records, fixture tags and joints, which ties their lifetimes to the Box2D
 * objects that refer to them.
 */
#include "engine/physics/physics_server.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/pin_joint_2d.h"
#include "engine/physics/query_grid.h"

namespace mir {

using namespace physics_detail;

// ---- Box2D callbacks ------------------------------------------------------------------------

class PhysicsServer::Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Box2D asks this when a pair forms and again after Refilter(), so a layer change reaches
        // an existing contact only once flush() has refiltered the body's fixtures.
        if (is_sensor(a) || is_sensor(b)) return false;
        return bodies_meet(rec_of(a), rec_of(b));
    }
};

class PhysicsServer::Listener : public b2ContactListener {
public:
    // Box2D calls this before solving a touching contact, and SetEnabled(false) lasts for that
    // step only, so the one-way decision is taken afresh each time.
    void PreSolve(b2Contact* c, const b2Manifold*) override {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        auto* ta = tag_of(fa);
        auto* tb = tag_of(fb);
        if ((ta && ta->one_way) || (tb && tb->one_way)) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            bool a_is_platform = ta && ta->one_way;
            b2Fixture* platform = a_is_platform ? fa : fb;
            b2Fixture* other = a_is_platform ? fb : fa;
            b2Vec2 dir = one_way_dir(platform);
            // Box2D's manifold normal runs from fixture A to fixture B, so it is turned round when
            // the platform is B.
            b2Vec2 n = a_is_platform ? wm.normal : -wm.normal;  // platform -> other
            // A manifold without points has no contact position to read, so the other body's
            // origin serves as the place where velocities are compared.
            b2Vec2 p = c->GetManifold()->pointCount > 0 ? wm.points[0] : other->GetBody()->GetPosition();
            b2Vec2 rel = other->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                         platform->GetBody()->GetLinearVelocityFromWorldPoint(p);
            // The contact stays only if the other body lies against the blocking direction, within
            // about 45 degrees (cosine 0.7), and is not moving back through it faster than 0.05
            // m/s. With dir (0, 1) and a body above, n is (0, -1) and the first product is 1, so
            // it lands; if it rises at 1 m/s the second product is -1 and it passes through.
            if (b2Dot(n, -dir) < 0.7f || b2Dot(rel, dir) < -0.05f) {
                c->SetEnabled(false);
                return;
            }
        }
        PhysicsBody* ra = rec_of(fa);
        PhysicsBody* rb = rec_of(fb);
        bool conv_a = ra->constant_velocity.x != 0 || ra->constant_velocity.y != 0;
        bool conv_b = rb->constant_velocity.x != 0 || rb->constant_velocity.y != 0;
        if (conv_a || conv_b) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            // The solver drives B's velocity relative to A along this tangent towards the tangent
            // speed, hence plus for A's belt and minus for B's. If A's belt runs at (2, 0) m/s and
            // the normal is (0, -1), the tangent is (-1, 0) and the speed -2, which carries B at
            // +2 along x.
            b2Vec2 tangent = b2Cross(wm.normal, 1.0f);
            float speed = 0;
            if (conv_a) speed += b2Dot(to_m(ra->constant_velocity), tangent);
            if (conv_b) speed -= b2Dot(to_m(rb->constant_velocity), tangent);
            c->SetTangentSpeed(speed);
        }
    }
};

// Destroying a b2Body also destroys the joints attached to it, and this listener is how their
// PinJoint2D owners learn of it.
class PhysicsServer::Destruction : public b2DestructionListener {
public:
    PhysicsServer* server = nullptr;
    void SayGoodbye(b2Joint* j) override {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
        if (auto* pj = reinterpret_cast<PinJoint2D*>(j->GetUserData().pointer)) {
            // The b2Joint is about to be freed. A null pointer together with the dirty flag makes
            // the next flush() try create_joint() for this node again.
            pj->joint_ = nullptr;
            server->joints_dirty_ = true;
        }
    }
    void SayGoodbye(b2Fixture*) override {}
};

// ---- lifetime -------------------------------------------------------------------------------

PhysicsServer::PhysicsServer()
    : world_(std::make_unique<b2World>(to_m(Vector2(0, 98)))),
      filter_(std::make_unique<Filter>()),
      listener_(std::make_unique<Listener>()),
      destruction_(std::make_unique<Destruction>()),
      grid_(std::make_unique<QueryGrid>()) {
    // Set before the listener is attached, because SayGoodbye() uses the pointer unchecked.
    destruction_->server = this;
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(listener_.get());
    world_->SetDestructionListener(destruction_.get());
    world_->SetAutoClearForces(true);
}

// Nodes can outlive the server, so their pointers into it are cleared here; the b2Joints and
// b2Bodies themselves go with the world. Tile records have no object and need nothing.
PhysicsServer::~PhysicsServer() {
    for (PinJoint2D* j : joints_) {
        j->joint_ = nullptr;
        j->registered_ = false;
    }
    for (PhysicsBody* b : order_)
        if (b->object) {
            b->object->rec_ = nullptr;
            b->object->server_ = nullptr;
        }
    // Members are destroyed in reverse order of declaration, so destruction_ goes before world_;
    // detaching it keeps the world from holding a dead listener.
    world_->SetDestructionListener(nullptr);
}

void PhysicsServer::set_gravity(Vector2 g) {
    if (!physics_finite(g, "gravity")) return;
    gravity_ = g;
    world_->SetGravity(to_m(g));
}

PhysicsServer* physics_server_for(const Node* n) {
    SceneTree* t = n && n->get_tree() ? n->get_tree() : SceneTree::current();
    return t ? &t->service<PhysicsServer>() : nullptr;
}

PhysicsBody* PhysicsServer::find(uint64_t id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second.get();
}

// Looks among registered objects first, then among tile map owners, so callers that need a real
// object must also check the record's object field.
PhysicsBody* PhysicsServer::find(const Node* n) const {
    auto it = by_node_.find(n);
    if (it != by_node_.end()) return it->second;
    auto t = tiles_.find(n);
    return t == tiles_.end() ? nullptr : t->second;
}

// ---- registration ---------------------------------------------------------------------------

PhysicsBody* PhysicsServer::register_object(CollisionObject2D* obj) {
    if (auto* existing = find(obj)) return existing;
    auto owned = std::make_unique<PhysicsBody>();
    PhysicsBody* b = owned.get();
    // Ids count up in registration order, which keeps order_ ascending. Overlap lists name bodies
    // by id instead of by pointer.
    b->id = next_id_++;
    b->kind = obj->body_kind();
    b->object = obj;
    b->node = obj;
    b->layer = obj->get_collision_layer();
    b->mask = obj->get_collision_mask();
    // Counts ancestors: a body whose parent is the root gets 1, its own child body 2.
    for (Node* p = obj->get_parent(); p; p = p->get_parent()) b->depth++;
    Transform2D g = obj->get_global_transform();
    b2BodyDef def;
    def.type = b2_type(b);
    def.position = to_m(g.origin);
    def.angle = float(g.rotation());
    def.userData.pointer = reinterpret_cast<uintptr_t>(b);
    // Areas are found by our own queries and never touch in the simulation: their bodies stay
    // out of Box2D's broadphase (a disabled body keeps its fixtures and transform).
    def.enabled = b->kind != BodyKind::Area;
    b->body = world_->CreateBody(&def);
    b->synced = g;
    b->step_x = def.position.x;
    b->step_y = def.position.y;
    b->step_a = def.angle;
    // Moving the unique_ptr into the map does not move the record, so b and the user data pointer
    // set above stay valid.
    by_id_[b->id] = std::move(owned);
    by_node_[obj] = b;
    order_.push_back(b);
    // A new record starts with shapes_dirty set, and mark_shapes_dirty() takes a set flag to mean
    // the body is already queued. Without this reset the body would not enter dirty_ and its
    // fixtures would not be built.
    b->shapes_dirty = false;
    mark_shapes_dirty(b);
    // Applies the mode, damping and sleep settings before any fixture exists; rebuild_fixtures()
    // calls it again once the shapes can supply a mass distribution.
    if (b->kind == BodyKind::Rigid) body_kind_changed(b);
    if (!joints_.empty()) joints_dirty_ = true;  // a joint may have waited for this body
    return b;
}

void PhysicsServer::unregister_object(CollisionObject2D* obj) {
    PhysicsBody* b = find(obj);
    // find() also returns tile records, whose object is null; the comparison keeps this call from
    // destroying one of those.
    if (!b || b->object != obj) return;
    destroy_body(b);
}

// Order matters: exit signals go out while the record and its node are still intact, then the
// lookups and the grid let go, then the b2Body.
void PhysicsServer::destroy_body(PhysicsBody* b) {
    drop_overlaps_with(b);
    if (b->object) {
        b->object->rec_ = nullptr;
        by_node_.erase(b->object);
    } else {
        tiles_.erase(b->node);
    }
    grid_->remove(b);
    world_->DestroyBody(b->body);  // joints on it say goodbye
    b->body = nullptr;
    order_.erase(std::remove(order_.begin(), order_.end(), b), order_.end());
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), b), dirty_.end());
    // Frees the record with its tags and tile pieces, so it comes after the b2Body is gone and b
    // must not be used past this point.
    by_id_.erase(b->id);
}

void PhysicsServer::on_node_exiting(Node* n) {
    if (!tiles_.empty()) {
        auto it = tiles_.find(n);
        if (it != tiles_.end()) destroy_body(it->second);
    }
}

// Removes the body from the area update's lists and from the overlaps of others, who emit the
// exits. The departing body's own overlaps go without signals from it.
void PhysicsServer::drop_overlaps_with(PhysicsBody* gone) {
    if (gone->area_listed) {
        auto unlist = [gone](std::vector<PhysicsBody*>& v) { v.erase(std::remove(v.begin(), v.end(), gone), v.end()); };
        unlist(by_left_);
        if (gone->kind == BodyKind::Area) {
            unlist(areas_);
            unlist(areas_by_left_);
        }
        gone->area_listed = false;
        // The first listed_ entries of order_ are the listed bodies, so losing one shortens that
        // prefix: 5 listed of 7 become 4 of 6.
        --listed_;
    }
    // Areas and contact monitors that held the body report it leaving now, while it exists.
    struct Exit {
        NodeRef emitter;
        bool area_signal;
        std::vector<PhysicsBody::Overlap> pairs;
    };
    // Exits are gathered first and emitted afterwards, because a signal handler may register or
    // remove bodies and so change order_ while it is being walked.
    std::vector<Exit> exits;
    for (PhysicsBody* o : order_) {
        if (o == gone || o->overlaps.empty()) continue;
        std::vector<PhysicsBody::Overlap> removed;
        auto& v = o->overlaps;
        for (auto& ov : v)
            if (ov.other == gone->id) removed.push_back(ov);
        if (removed.empty()) continue;
        v.erase(std::remove_if(v.begin(), v.end(), [&](auto& ov) { return ov.other == gone->id; }), v.end());
        exits.push_back({NodeRef(o->node), gone->kind == BodyKind::Area, std::move(removed)});
    }
    for (auto& e : exits) {
        Node* emitter = e.emitter.get();
        if (!emitter) continue;
        const char* shape_sig = e.area_signal ? "area_shape_exited" : "body_shape_exited";
        for (auto& ov : e.pairs) {
            // A handler may have deleted the emitter, so the reference is checked again before
            // each further signal.
            if (!e.emitter) break;
            emitter->emit_signal(shape_sig,
                                 {Value(int64_t(ov.other)), Value(gone->node), ov.other_shape, ov.own_shape});
        }
        // All pairs with the body were removed together, so two touching shape pairs give two
        // shape exits followed by a single body exit.
        if (e.emitter) emitter->emit_signal(e.area_signal ? "area_exited" : "body_exited", {Value(gone->node)});
    }
}

void PhysicsServer::mark_shapes_dirty(PhysicsBody* b) {
    // A body is queued only when neither flag is set yet, which keeps it in dirty_ at most once
    // however many changes arrive before the flush.
    if (!b->shapes_dirty && !b->filter_dirty) dirty_.push_back(b);
    b->shapes_dirty = true;
}

void PhysicsServer::mark_filter_dirty(PhysicsBody* b) {
    if (!b->shapes_dirty && !b->filter_dirty) dirty_.push_back(b);
    b->filter_dirty = true;
    grid_->touch(b);  // the grid filters on layers: it reads them again before the next query
}

void PhysicsServer::object_moved(PhysicsBody* b) { sync_from_node(b); }

namespace {
// Beyond this a value turns infinite in Box2D's single-precision floats.
constexpr double kLargestPhysicsValue = 1e30;
bool in_range(double v) { return std::abs(v) < kLargestPhysicsValue; }  // false for NaN too
bool in_range(const Transform2D& t) {
    for (Vector2 v : {t.x, t.y, t.origin})
        if (!in_range(v.x) || !in_range(v.y)) return false;
    return true;
}
}  // namespace

bool physics_finite(double v, const char* what) {
    if (in_range(v)) return true;
    log_error(std::string("physics: non-finite or out-of-range ") + what + " refused");
    return false;
}

// Passes on the component that decides: a bad x is handed over and refused, otherwise y settles
// it. Two bad components thus print one line.
bool physics_finite(Vector2 v, const char* what) { return physics_finite(in_range(v.x) ? v.y : v.x, what); }

// NAN only serves to force the log line and the false result once the transform is known to be out
// of range.
bool physics_finite(const Transform2D& t, const char* what) { return in_range(t) || physics_finite(NAN, what); }

bool physics_finite(PhysicsBody& b, const Transform2D& t) {
    const bool sound = in_range(t);
    if (!sound && !b.bad_transform) physics_finite(NAN, "transform");
    b.bad_transform = !sound;
    return sound;
}

void PhysicsServer::sync_from_node(PhysicsBody* b) {
    if (!b->object || !b->body) return;
    Transform2D g = b->object->get_global_transform();
    // An unchanged transform costs only this comparison and wakes nothing.
    if (g == b->synced) return;
    if (!physics_finite(*b, g)) return;  // the body stays where it was
    b->synced = g;
    if (!kept_turn_holds(*b, g)) {
        // Both depend on the basis alone.
        b->turn_angle = g.rotation();
        // Taking the rotation and position out of g leaves the scale, mirroring and skew: a node
        // turned 90 degrees and scaled by 2 leaves just the scale of 2.
        b->turn_basis = rigid(g.origin, b->turn_angle).affine_inverse() * g;
        b->turn_basis.origin = {};
        b->turn_x = g.x;
        b->turn_y = g.y;
        b->turn_valid = true;
    }
    const double angle = b->turn_angle;
    // A b2Body has position and angle but no scale, so what is left of the basis is baked into the
    // fixtures. If it differs from what they were built with they need rebuilding; plain moves and
    // turns need only SetTransform().
    if (!b->basis_valid || !same_basis(b->turn_basis, b->basis)) mark_shapes_dirty(b);
    b->body->SetTransform(to_m(g.origin), float(angle));
    grid_->touch(b);
    if (b->body->GetType() == b2_dynamicBody) {
        // SetTransform() does not wake a sleeping body, which would otherwise stay hanging where
        // it was put.
        b->body->SetAwake(true);
    } else if (b->kind != BodyKind::Area) {
        // Whatever rests on a body moved by code wakes up.
        for (b2ContactEdge* ce = b->body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
    }
}

void PhysicsServer::body_kind_changed(PhysicsBody* b) {
    if (!b->body || b->kind != BodyKind::Rigid) return;
    auto* r = static_cast<RigidBody2D*>(b->object);
    b2Body* body = b->body;
    b2BodyType t = b2_type(b);
    if (body->GetType() != t) body->SetType(t);
    body->SetFixedRotation(r->get_mode() == RigidBody2D::Character);
    body->SetGravityScale(float(r->get_gravity_scale()));
    body->SetLinearDamping(float(r->get_linear_damp() < 0 ? default_linear_damp : r->get_linear_damp()));
    body->SetAngularDamping(float(r->get_angular_damp() < 0 ? default_angular_damp : r->get_angular_damp()));
    body->SetSleepingAllowed(r->get_can_sleep());
    body->SetBullet(r->is_continuous_cd());
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        f->SetFriction(float(r->effective_friction()));
        f->SetRestitution(float(r->effective_bounce()));
    }
    if (t != b2_dynamicBody) return;
    // Our mass, with the shapes' distribution: Box2D computes it for density 1, we scale.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // Box2D replaces a mass of zero or less with 1, so a tiny positive floor keeps a zero mass
    // from turning into that.
    double mass = std::max(1e-6, r->get_mass());
    double inertia = r->get_inertia() / (kPPM * kPPM);
    if (md.mass > 0) {
        double k = mass / md.mass;
        b2Vec2 c = md.center;
        // Box2D gives inertia about the body origin, so the centre's share (mass times squared
        // distance) comes off before scaling and goes back on with the new mass. With mass 4, I 10
        // and centre (1, 0), 6 remains about the centre; for a wanted mass of 2 it scales to 3,
        // and 3 + 2 = 5 is stored.
        double about_centre = (md.I - md.mass * b2Dot(c, c)) * k;
        md.mass = float(mass);
        md.I = float((inertia > 0 ? inertia : about_centre) + mass * b2Dot(c, c));
    } else {
        // With no mass from shapes the centre is the body origin, and an inertia of zero leaves
        // the body without any turning response.
        md.mass = float(mass);
        md.center.SetZero();
        md.I = float(inertia);
    }
    body->SetMassData(&md);
    if (r->get_mode() == RigidBody2D::Character) body->SetFixedRotation(true);
}

// ---- fixtures -------------------------------------------------------------------------------

void PhysicsServer::flush() {
    if (!dirty_.empty()) {
        // The queue is moved out before the walk, so a body marked during a rebuild goes into a
        // fresh list instead of the one being iterated.
        auto list = std::move(dirty_);
        dirty_.clear();
        for (PhysicsBody* b : list) {
            if (b->shapes_dirty) rebuild_fixtures(b);
            if (b->filter_dirty) {
                b->filter_dirty = false;
                // Tells the next area update to test this body again even if it has not moved.
                b->area_changed = true;
                for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
            }
        }
    }
    // Runs after the rebuilds so that joints attach to bodies whose fixtures and mass are current.
    // Joints that already exist are left alone.
    if (joints_dirty_) {
        joints_dirty_ = false;
        for (PinJoint2D* j : joints_)
            if (!j->joint_) create_joint(j);
    }
}

void PhysicsServer::rebuild_fixtures(PhysicsBody* b) {
    b->shapes_dirty = false;
    b->area_changed = true;
    grid_->touch(b);
    b2Body* body = b->body;
    while (b2Fixture* f = body->GetFixtureList()) body->DestroyFixture(f);
    // The fixtures' user data points into these tags, so they are released only after the fixtures
    // are gone.
    b->tags.clear();
    bool sensor = b->kind == BodyKind::Area;
    double friction = b->tile_friction, bounce = b->tile_bounce;
    // For tile collision the object is null, the cast yields null, and the record's own tile
    // values stand.
    if (auto* pb = dynamic_cast<PhysicsBody2D*>(b->object)) {
        friction = pb->effective_friction();
        bounce = pb->effective_bounce();
    }
    auto add = [&](const ShapePiece& piece, int shape_index, const CollisionShapeBase* owner,
                   const Transform2D& to_body) {
        auto tag = std::make_unique<PhysicsBody::FixtureTag>();
        tag->shape = shape_index;
        if (owner && owner->one_way_collision) {
            tag->one_way = true;
            // The shape's local down in body space, normalised because the basis may scale: a
            // scale of (2, 3) gives (0, 3), stored as (0, 1).
            Vector2 d = to_body.basis_xform({0, 1}).normalized();
            tag->one_way_x = d.x;
            tag->one_way_y = d.y;
            tag->one_way_margin = owner->one_way_collision_margin;
        }
        bool ok = geom::with_b2_shapes(piece, [&](const b2Shape& s) {
            b2FixtureDef fd;
            fd.shape = &s;
            fd.density = 1;
            fd.friction = float(friction);
            fd.restitution = float(bounce);
            fd.isSensor = sensor;
            fd.userData.pointer = reinterpret_cast<uintptr_t>(tag.get());
            body->CreateFixture(&fd);
        });
        // Moving the unique_ptr leaves the tag at its address, so the fixtures' user data survives
        // growth of the vector.
        if (ok) b->tags.push_back(std::move(tag));
    };
    // Tile pieces are already in world pixels and their body sits at the origin unrotated, so no
    // basis is applied.
    if (!b->object) {
        for (auto& piece : b->tile_pieces) add(piece, 0, nullptr, {});
        b->basis_valid = true;
        return;
    }
    Transform2D g = b->object->get_global_transform();
    b->synced = g;
    Transform2D basis = rigid(g.origin, g.rotation()).affine_inverse() * g;
    basis.origin = {};
    b->basis = basis;
    b->basis_valid = true;
    // The fixtures below are built from this same g, so the body takes its position and angle now;
    // an older placement would not fit their scale.
    body->SetTransform(to_m(g.origin), float(g.rotation()));
    auto owners = b->object->shape_owners();
    for (size_t i = 0; i < owners.size(); ++i) {
        auto* s = static_cast<CollisionShapeBase*>(owners[i]);
        // Disabled shapes are skipped but still counted, so a reported index keeps matching
        // shape_owners(): with owner 0 disabled, owner 1 still reports 1.
        if (s->is_disabled()) continue;
        Transform2D to_body = basis * s->get_transform();
        for (auto& piece : s->pieces(to_body)) add(piece, int(i), s, to_body);
    }
    // Creating a fixture with density makes Box2D recompute the mass, so the node's own mass and
    // inertia are put back last.
    if (b->kind == BodyKind::Rigid) body_kind_changed(b);
}

// ---- tile collision -------------------------------------------------------------------------

std::vector<Vector2> PhysicsServer::tile_square(int cx, int cy, Vector2 cs) {
    // Cell (2, 1) with 16 by 16 cells starts at (32, 16) and ends at (48, 32); the corners run
    // clockwise on screen, which is positive area with y down.
    double x = cx * cs.x, y = cy * cs.y;
    return {{x, y}, {x + cs.x, y}, {x + cs.x, y + cs.y}, {x, y + cs.y}};
}

void PhysicsServer::set_tile_collision(Node* owner, const TileCollision& desc) {
    if (!owner) return;
    // Replacing means destroying the old body first, so areas that held it report its exit before
    // the new one exists under a new id.
    clear_tile_collision(owner);
    auto owned = std::make_unique<PhysicsBody>();
    PhysicsBody* b = owned.get();
    b->id = next_id_++;
    b->kind = BodyKind::Static;
    b->node = owner;
    b->layer = desc.layer;
    b->mask = desc.mask;
    b->tile_friction = desc.friction;
    b->tile_bounce = desc.bounce;
    for (auto& loop : merge_outlines(desc.polygons)) {
        ShapePiece p;
        p.kind = ShapePiece::Chain;
        p.loop = true;
        for (Vector2 v : loop) p.points.push_back(desc.transform.xform(v));
        // A mirroring transform turns the outline around: keep the solid on the same side.
        if (desc.transform.determinant() < 0) std::reverse(p.points.begin(), p.points.end());
        b->tile_pieces.push_back(std::move(p));
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.userData.pointer = reinterpret_cast<uintptr_t>(b);
    b->body = world_->CreateBody(&def);
    by_id_[b->id] = std::move(owned);
    tiles_[owner] = b;
    order_.push_back(b);
    // As in register_object(), the flag must be clear for mark_shapes_dirty() to queue the body.
    b->shapes_dirty = false;
    mark_shapes_dirty(b);
    // Builds the fixtures before returning, along with whatever else was waiting in the queue.
    flush();
}

void PhysicsServer::clear_tile_collision(Node* owner) {
    auto it = tiles_.find(owner);
    if (it != tiles_.end()) destroy_body(it->second);
}

// ---- debug drawing --------------------------------------------------------------------------

std::vector<PhysicsServer::DebugShape> PhysicsServer::debug_shapes() {
    // Pending shape changes are applied first, so the outlines show the fixtures the next step
    // would use.
    flush();
    std::vector<DebugShape> out;
    for (PhysicsBody* b : order_) {
        Color col;
        switch (b->kind) {
            case BodyKind::Static: col = Color(0.3f, 0.5f, 1.0f, 0.8f); break;
            case BodyKind::Kinematic: col = Color(0.2f, 0.9f, 0.9f, 0.8f); break;
            case BodyKind::Rigid:
                col = b->sleeping ? Color(0.6f, 0.6f, 0.6f, 0.8f) : Color(1.0f, 0.6f, 0.2f, 0.8f);
                break;
            case BodyKind::Area: col = Color(0.3f, 1.0f, 0.4f, 0.6f); break;
        }
        // Outlines follow the Box2D transform, not the node's, so a difference between the two
        // becomes visible.
        const b2Transform& xf = b->body->GetTransform();
        for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) {
            const b2Shape* s = f->GetShape();
            DebugShape d;
            d.color = col;
            switch (s->GetType()) {
                case b2Shape::e_polygon: {
                    auto* p = static_cast<const b2PolygonShape*>(s);
                    for (int i = 0; i < p->m_count; ++i) d.points.push_back(to_px(b2Mul(xf, p->m_vertices[i])));
                    break;
                }
                case b2Shape::e_circle: {
                    auto* c = static_cast<const b2CircleShape*>(s);
                    Vector2 centre = to_px(b2Mul(xf, c->m_p));
                    double r = c->m_radius * kPPM;
                    // Sixteen points 22.5 degrees apart; i = 4 lies at 90 degrees.
                    for (int i = 0; i < 16; ++i) d.points.push_back(centre + Vector2::from_angle(i * M_PI / 8) * r);
                    break;
                }
                case b2Shape::e_edge: {
                    auto* e = static_cast<const b2EdgeShape*>(s);
                    d.points = {to_px(b2Mul(xf, e->m_vertex1)), to_px(b2Mul(xf, e->m_vertex2))};
                    d.closed = false;
                    break;
                }
                case b2Shape::e_chain: {
                    auto* c = static_cast<const b2ChainShape*>(s);
                    for (int i = 0; i < c->m_count; ++i) d.points.push_back(to_px(b2Mul(xf, c->m_vertices[i])));
                    // A Box2D chain loop stores its first vertex again at the end, so an outline
                    // left open still joins up, and a plain chain gets no false closing line.
                    d.closed = false;
                    break;
                }
                default: break;
            }
            out.push_back(std::move(d));
        }
    }
    return out;
}

}  // namespace mir
