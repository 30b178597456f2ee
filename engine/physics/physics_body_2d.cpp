/*
 * Gives static, kinematic and rigid bodies their settings and motion, and registers them for
 * scripts. Setters keep the value on the node and pass it to the physics record when there is one;
 * values set earlier are handed over in body_registered. A kinematic body moves by asking the
 * server how far a motion can go and then writing its own position, while a rigid body reads and
 * drives its Box2D body through b2_of. move_and_slide leaves floor, wall and slide results on the
 * node, and the next call uses the remembered floor to follow a platform. Positions and velocities
 * are in pixels here and are converted where they reach Box2D.
 */
#include "engine/physics/physics_body_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/geometry.h"

namespace mir {

using geom::to_m;
using geom::to_px;

namespace {

constexpr double kPPM = kPixelsPerMeter;
// Floor and ceiling tests allow this much over the limit (rounding in the normals).
constexpr double kAngleSlack = 0.01;
// A floor that moved further than this since the last move jumped (teleport): no carry.
constexpr double kMaxCarry = 256.0;

// Both vectors must have unit length, since the dot product is taken as the cosine. Rounding can
// push it slightly past 1, where acos would give NaN and every limit test would fail; the clamp
// turns 1.0000001 into an angle of 0.
double angle_between(Vector2 a, Vector2 b) { return std::acos(std::clamp(a.dot(b), -1.0, 1.0)); }

}  // namespace

// ---- PhysicsBody2D --------------------------------------------------------------------------

void PhysicsBody2D::set_friction(double f) {
    // The fixtures are not touched here: the record is only marked, and the new value reaches them
    // when the server next handles its dirty shapes. With no record the stored value is enough.
    friction_ = std::clamp(f, 0.0, 1e6);
    if (auto* b = physics_body()) physics()->mark_shapes_dirty(b);
}

void PhysicsBody2D::set_bounce(double b) {
    bounce_ = std::clamp(b, 0.0, 1e6);
    if (auto* r = physics_body()) physics()->mark_shapes_dirty(r);
}

void PhysicsBody2D::set_physics_material_override(const Dictionary& m) {
    // A copy: two instances of one scene never share (and so never change) each other's material.
    material_ = m.duplicate();
    // Marked even when the new dictionary holds neither friction nor bounce, because the one it
    // replaces may have, and the effective values then change back.
    if (auto* r = physics_body()) physics()->mark_shapes_dirty(r);
}

// The override wins key by key: a material holding only bounce leaves friction_ in force, and so
// does a friction entry that is not a number. A negative entry counts as 0, so -0.5 gives 0 and
// not friction_.
double PhysicsBody2D::effective_friction() const {
    const Value* v = material_.find("friction");
    return v && v->is_number() ? std::max(0.0, v->as_float()) : friction_;
}

double PhysicsBody2D::effective_bounce() const {
    const Value* v = material_.find("bounce");
    return v && v->is_number() ? std::max(0.0, v->as_float()) : bounce_;
}

MIR_REGISTER_ENGINE(PhysicsBody2D, "PhysicsBody2D") {
    c.property(
        "friction", &PhysicsBody2D::get_friction,
        [](PhysicsBody2D& b, const Value& v) { b.set_friction(v.as_float()); }, Value::Type::Float);
    c.property(
        "bounce", &PhysicsBody2D::get_bounce, [](PhysicsBody2D& b, const Value& v) { b.set_bounce(v.as_float()); },
        Value::Type::Float);
    c.property(
        "physics_material_override", &PhysicsBody2D::get_physics_material_override,
        [](PhysicsBody2D& b, const Value& v) {
            // Setting null, or anything else that is not a dictionary, clears the override, and
            // the body's own friction and bounce apply again.
            b.set_physics_material_override(v.is_dict() ? v.as_dict() : Dictionary());
        },
        Value::Type::Nil);
}

// ---- StaticBody2D ---------------------------------------------------------------------------

void StaticBody2D::set_constant_linear_velocity(Vector2 v) {
    if (!physics_finite(v, "velocity")) return;
    constant_linear_velocity_ = v;
    if (auto* b = physics_body()) {
        b->constant_velocity = v;
        // Box2D does not solve contacts between bodies at rest, so a sleeping crate would stay put
        // on a belt that has just started. Waking whatever touches this body lets the new speed
        // act on it.
        if (b->body)
            for (b2ContactEdge* ce = b->body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
    }
}

void StaticBody2D::set_constant_angular_velocity(double w) {
    if (!physics_finite(w, "angular velocity")) return;
    constant_angular_velocity_ = w;
    if (auto* b = physics_body()) b->constant_angular = w;
}

Vector2 StaticBody2D::get_linear_velocity() const {
    auto* b = physics_body();
    // The record's velocity is how the body itself moves and the constant part is its belt speed;
    // a body moving at (10, 0) with a belt of (50, 0) reports (60, 0). Without a record only the
    // belt part is left.
    return (b ? b->velocity : Vector2()) + constant_linear_velocity_;
}

// The setters could not reach a record before this point, so the values they stored are copied
// over now.
void StaticBody2D::body_registered() {
    auto* b = physics_body();
    b->constant_velocity = constant_linear_velocity_;
    b->constant_angular = constant_angular_velocity_;
}

MIR_REGISTER_ENGINE(StaticBody2D, "StaticBody2D") {
    c.property(
        "constant_linear_velocity", &StaticBody2D::get_constant_linear_velocity,
        [](StaticBody2D& b, const Value& v) { b.set_constant_linear_velocity(v.as_vector2()); }, Value::Type::Vector2);
    c.property(
        "constant_angular_velocity", &StaticBody2D::get_constant_angular_velocity,
        [](StaticBody2D& b, const Value& v) { b.set_constant_angular_velocity(v.as_float()); }, Value::Type::Float);
    c.method("set_constant_linear_velocity", &StaticBody2D::set_constant_linear_velocity);
    c.method("get_constant_linear_velocity", &StaticBody2D::get_constant_linear_velocity);
    c.method("get_linear_velocity", &StaticBody2D::get_linear_velocity);
}

// ---- KinematicCollision2D -------------------------------------------------------------------

double KinematicCollision2D::get_angle(Vector2 up) const { return angle_between(normal, up.normalized()); }

Dictionary KinematicCollision2D::to_dict() const {
    Dictionary d;
    d.set("position", position);
    d.set("normal", normal);
    d.set("travel", travel);
    d.set("remainder", remainder);
    d.set("collider_velocity", collider_velocity);
    d.set("collider", Value(collider));
    // The unsigned id is stored as the signed 64-bit integer that script values use; converting it
    // back to unsigned gives the same id.
    d.set("collider_id", int64_t(collider_id));
    d.set("collider_shape_index", collider_shape_index);
    d.set("local_shape_index", local_shape_index);
    return d;
}

// ---- KinematicBody2D ------------------------------------------------------------------------

KinematicCollision2D KinematicBody2D::to_collision(const PhysicsMotionResult& r) const {
    KinematicCollision2D c;
    c.position = r.position;
    c.normal = r.normal;
    c.travel = r.travel;
    c.remainder = r.remainder;
    c.collider_velocity = r.collider_velocity;
    c.collider = NodeRef(r.collider);
    c.collider_id = r.collider_id;
    c.collider_shape_index = r.collider_shape;
    c.local_shape_index = r.local_shape;
    return c;
}

// The shared step behind move_and_collide and move_and_slide. It returns whether something was hit
// and fills r either way, so callers may read r.travel after a miss. With apply false nothing
// moves. Bodies whose ids are in exclude are handed to the server to be left out.
bool KinematicBody2D::move_once(Vector2 motion, PhysicsMotionResult& r, const std::vector<uint64_t>& exclude,
                                bool apply) {
    if (!physics_finite(motion, "motion")) {
        r = PhysicsMotionResult();
        return false;
    }
    PhysicsServer* s = physics();
    PhysicsBody* b = physics_body();
    if (!s || !b) {
        // Outside the physics world nothing can be hit, so the node takes the whole motion and
        // reports it as travel.
        r = PhysicsMotionResult();
        r.travel = motion;
        if (apply) set_global_position(get_global_position() + motion);
        return false;
    }
    Transform2D from = get_global_transform();
    bool hit = s->test_motion(b, from, motion, safe_margin, r, exclude);
    // Travel is measured from the transform read before the test, so the new position is built
    // from that same origin. A blocked body with zero travel keeps its position unwritten.
    if (apply && r.travel.length_squared() > 0) set_global_position(from.origin + r.travel);
    return hit;
}

std::optional<KinematicCollision2D> KinematicBody2D::move_and_collide(Vector2 motion, bool test_only) {
    PhysicsMotionResult r;
    if (!move_once(motion, r, {}, !test_only)) return std::nullopt;
    return to_collision(r);
}

// Starts from the given transform instead of the node's and never moves the node. Without a
// physics record the answer is false, meaning no hit.
bool KinematicBody2D::test_move(const Transform2D& from, Vector2 motion) {
    if (!physics_finite(from, "transform") || !physics_finite(motion, "motion")) return false;
    PhysicsServer* s = physics();
    PhysicsBody* b = physics_body();
    if (!s || !b) return false;
    PhysicsMotionResult r;
    return s->test_motion(b, from, motion, safe_margin, r);
}

Node* KinematicBody2D::get_floor_collider() const {
    // Only the floor's id is kept, not a pointer, so a floor that has left the physics world since
    // the last move gives null here instead of a dangling node.
    if (!on_floor_ || !floor_id_) return nullptr;
    PhysicsServer* s = physics();
    PhysicsBody* fb = s ? s->find(floor_id_) : nullptr;
    return fb ? fb->node : nullptr;
}

std::optional<KinematicCollision2D> KinematicBody2D::get_slide_collision(int i) const {
    if (i < 0 || i >= int(slides_.size())) return std::nullopt;
    return slides_[size_t(i)];
}

Vector2 KinematicBody2D::get_linear_velocity() const {
    auto* b = physics_body();
    return b ? b->velocity : Vector2();
}

// Stores the contact twice: where it is in the world now, and where it lies in the floor's own
// space. floor_carry later subtracts the first from the second seen at the floor's new place, so
// the two must come from the same moment.
void KinematicBody2D::remember_floor(const PhysicsMotionResult& r) {
    on_floor_ = true;
    floor_normal_ = r.normal;
    floor_velocity_ = r.collider_velocity;
    floor_id_ = r.collider_id;
    PhysicsServer* s = physics();
    if (PhysicsBody* fb = s ? s->find(r.collider_id) : nullptr) {
        floor_world_ = r.position;
        floor_local_ = s->to_body_local(fb, r.position);
    }
}

Vector2 KinematicBody2D::floor_carry() const {
    // How far the floor under us moved since our last move: the remembered contact point, in
    // the floor's own space, seen where the floor is now (moving and turning platforms, rigid
    // bodies), plus a conveyor's belt speed. Measuring displacement rather than using a
    // velocity carries exactly once whichever of the two moves first in the frame.
    PhysicsServer* s = physics();
    if (!s || !on_floor_ || !floor_id_) return {};
    PhysicsBody* fb = s->find(floor_id_);
    if (!fb || !fb->body) return {};
    // If the contact was at (100, 50) and the platform has since moved 3 right, its local point
    // now maps to (103, 50) and the carry is (3, 0). On a turning floor the same sum follows the
    // point around the centre.
    Vector2 moved = s->from_body_local(fb, floor_local_) - floor_world_;
    if (moved.length() > kMaxCarry) moved = {};
    // The belt is added after the jump test, so a teleported conveyor still moves its rider by one
    // tick of belt speed.
    return moved + fb->constant_velocity * kTickDt;
}

// Moves in three stages: carry by the old floor, slides along what is hit, then the snap back to
// the floor. It returns the velocity left after the slides, which the caller normally passes in
// again next tick. A velocity or snap that is not finite returns zero before any state is changed.
Vector2 KinematicBody2D::move_and_slide(Vector2 velocity, Vector2 up_direction, Vector2 snap, bool stop_on_slope,
                                        int max_slides, double floor_max_angle) {
    if (!physics_finite(velocity, "velocity") || !physics_finite(snap, "snap")) return {};
    const double dt = kTickDt;
    const Vector2 up = up_direction.normalized();
    const bool has_up = up.length_squared() > 0;
    // Read before the reset below: the snap needs to know whether the body stood on a floor when
    // the call began, and the carry needs that floor's id.
    const bool was_on_floor = on_floor_;
    const uint64_t old_floor = floor_id_;

    // Returns 0 for floor, 1 for ceiling and 2 for wall. With the default limit of 0.785398 and
    // the slack, the bound is 0.795398 radians: a slope of 45.3 degrees (0.7906) is floor, one of
    // 46 degrees (0.8029) is wall. Without an up direction everything is a wall.
    auto kind_of = [&](Vector2 n) {
        if (!has_up) return 2;  // wall
        if (angle_between(n, up) <= floor_max_angle + kAngleSlack) return 0;
        if (angle_between(n, -up) <= floor_max_angle + kAngleSlack) return 1;
        return 2;
    };

    // The Box2D body follows once, at the end of the move, not at every slide.
    struct Batch {
        KinematicBody2D* self;
        bool was;
        // A destructor, so that the early return for standing still also restores the flag and
        // updates the body. The earlier flag value is kept for nested use: only the outermost
        // holder, which found it false, reports the move.
        ~Batch() {
            self->writing_back_ = was;
            if (!was && self->physics_body()) self->physics()->object_moved(self->physics_body());
        }
    } batch{this, writing_back_};
    writing_back_ = true;

    // Ride the floor first, ignoring the floor itself (it may already have moved into us).
    Vector2 carry = floor_carry();
    // Must follow floor_carry, which reads on_floor_ and floor_id_. After this the flags describe
    // this call alone, so a body that touches nothing ends up in the air.
    on_floor_ = on_wall_ = on_ceiling_ = false;
    floor_normal_ = floor_velocity_ = {};
    floor_id_ = 0;
    slides_.clear();
    if (carry.length_squared() > 1e-12 && old_floor) {
        PhysicsMotionResult r;
        // Being blocked while carried only shortens the ride: the hit is not added to slides_ and
        // sets no floor, wall or ceiling flag.
        move_once(carry, r, {old_floor}, true);
    }

    Vector2 body_velocity = velocity;
    Vector2 motion = velocity * dt;
    const Vector2 vel_dir = velocity.normalized();
    PhysicsServer* s = physics();
    // At least one pass is made even for a max_slides of 0 or less, since otherwise the body would
    // not move at all.
    for (int slide = 0; slide < std::max(1, max_slides); ++slide) {
        PhysicsMotionResult r;
        Vector2 start = get_global_position();
        // No hit means the rest of the motion has already been made in full, so there is nothing
        // left to slide.
        if (!move_once(motion, r, {}, true)) break;
        KinematicCollision2D col = to_collision(r);
        slides_.push_back(col);
        int kind = kind_of(r.normal);
        if (kind == 0) {
            remember_floor(r);
            // True when the requested velocity points straight against up and the body hardly
            // moved. With up (0, -1) and a travel of (0.3, 0.4), the part along up is (0, 0.4):
            // the body settles on the slope without the sideways 0.3. Returning zero also stops
            // fall speed from building up. The floor and the slide are already recorded, and the
            // snap is skipped.
            if (stop_on_slope && has_up && (vel_dir + up).length() < 0.01 && r.travel.length() < 1) {
                // Standing still on a slope: keep only the motion along up (no creep down).
                Vector2 along = up * up.dot(r.travel);
                set_global_position(start + along);
                return {};
            }
        } else if (kind == 1) {
            on_ceiling_ = true;
        } else {
            on_wall_ = true;
        }
        // Rigid bodies in the way are pushed as a body of infinite mass would.
        if (s && r.collider_kind == BodyKind::Rigid) {
            if (PhysicsBody* o = s->find(r.collider_id)) {
                // Speed towards the surface: a velocity of (200, 0) against a normal of (-1, 0)
                // gives 200. It has to be taken before body_velocity is slid along the normal
                // below.
                double into = -body_velocity.dot(r.normal);
                s->apply_push(o, r.position, -r.normal, into);
            }
        }
        // Only the unused part of the motion goes on, turned along the surface; the velocity gets
        // the same treatment so that the returned value no longer drives into what was hit.
        motion = r.remainder.slide(r.normal);
        body_velocity = body_velocity.slide(r.normal);
        if (motion.length_squared() < 1e-12) break;
    }

    // Snap: a body that stood on the floor before the move stays on it (down slopes and steps).
    if (was_on_floor && snap.length_squared() > 0) {
        // Any floor within reach of snap pulls the body back, even while it is moving up, so a
        // jump has to pass a zero snap.
        PhysicsMotionResult r;
        Transform2D from = get_global_transform();
        if (s && physics_body() && s->test_motion(physics_body(), from, snap, safe_margin, r)) {
            bool apply = true;
            if (has_up) {
                if (kind_of(r.normal) == 0) {
                    // If a slide already found a floor, its collision is in slides_ and the snap
                    // only refreshes the remembered floor, so one landing is not reported twice.
                    bool first_floor = !on_floor_;
                    remember_floor(r);
                    if (first_floor) slides_.push_back(to_collision(r));
                    if (stop_on_slope) r.travel = up * up.dot(r.travel);
                } else {
                    // A wall or ceiling met by the snap is not something to stand on, so the body
                    // stays where the slides left it.
                    apply = false;
                }
            }
            if (apply && r.travel.length_squared() > 0) set_global_position(from.origin + r.travel);
        }
    }
    return body_velocity;
}

MIR_REGISTER_ENGINE(KinematicBody2D, "KinematicBody2D") {
    c.property("safe_margin", &KinematicBody2D::safe_margin);
    c.method("is_on_floor", &KinematicBody2D::is_on_floor);
    c.method("is_on_wall", &KinematicBody2D::is_on_wall);
    c.method("is_on_ceiling", &KinematicBody2D::is_on_ceiling);
    c.method("get_floor_normal", &KinematicBody2D::get_floor_normal);
    c.method("get_floor_velocity", &KinematicBody2D::get_floor_velocity);
    c.method("get_slide_count", &KinematicBody2D::get_slide_count);
    c.method("get_linear_velocity", &KinematicBody2D::get_linear_velocity);
    c.method_raw("get_slide_collision", [](KinematicBody2D& b, const Args& a) {
        // A missing index means the first slide, and an index out of range gives scripts null
        // instead of an error.
        auto col = b.get_slide_collision(a.empty() ? 0 : int(a[0].as_int()));
        return col ? Value(col->to_dict()) : Value();
    });
    c.method_raw("move_and_collide", [](KinematicBody2D& b, const Args& a) {
        auto col = b.move_and_collide(a.empty() ? Vector2() : a[0].as_vector2(), a.size() > 1 && a[1].truthy());
        return col ? Value(col->to_dict()) : Value();
    });
    // The defaults cover everything after velocity. The default up direction is zero, so a script
    // that passes only a velocity gets wall contacts and never a floor; 0.785398 is 45 degrees in
    // radians.
    c.method("move_and_slide", &KinematicBody2D::move_and_slide, {Vector2(), Vector2(), false, 4, 0.785398});
}

// ---- RigidBody2D ----------------------------------------------------------------------------

namespace {

// The body with its fixtures and mass in place (a body added this frame is built lazily).
b2Body* b2_of(const RigidBody2D& r) {
    auto* b = r.physics_body();
    if (!b) return nullptr;
    // The flush comes before body is read because it may be what creates it. Callers must still
    // handle null, which is what they get outside the physics world.
    if (b->shapes_dirty) r.physics()->flush();
    return b->body;
}

}  // namespace

void RigidBody2D::push_params() {
    // Without a record nothing is sent and the setters just store their values; body_registered
    // calls this again once the record exists.
    if (auto* b = physics_body()) physics()->body_kind_changed(b);
}

void RigidBody2D::set_mode(int m) {
    if (m < Rigid || m > Kinematic) m = Rigid;
    if (m == mode_) return;
    mode_ = m;
    push_params();
}

void RigidBody2D::set_mass(double m) {
    // Zero, negative and NaN masses all fail the test and become 0.001, so the stored mass is
    // always above zero.
    mass_ = m > 0 ? m : 1e-3;
    push_params();
}

void RigidBody2D::set_inertia(double i) {
    inertia_ = std::max(0.0, i);
    push_params();
}

void RigidBody2D::set_gravity_scale(double g) {
    gravity_scale_ = g;
    push_params();
}

void RigidBody2D::set_linear_damp(double d) {
    linear_damp_ = d;
    push_params();
}

void RigidBody2D::set_angular_damp(double d) {
    angular_damp_ = d;
    push_params();
}

void RigidBody2D::set_continuous_cd(bool on) {
    ccd_ = on;
    push_params();
}

void RigidBody2D::set_can_sleep(bool on) {
    can_sleep_ = on;
    push_params();
}

Vector2 RigidBody2D::get_linear_velocity() const {
    b2Body* b = b2_of(*this);
    return b ? to_px(b->GetLinearVelocity()) : pending_velocity_;
}

void RigidBody2D::set_linear_velocity(Vector2 v) {
    if (!physics_finite(v, "velocity")) return;
    if (b2Body* b = b2_of(*this)) {
        b->SetLinearVelocity(to_m(v));
        // Setting zero does not wake a sleeping body, so a script may clear the velocity every
        // tick without keeping it awake.
        if (v.length_squared() > 0) b->SetAwake(true);
    } else {
        // Held until body_registered applies it, so a velocity set before the node enters the
        // world is not lost.
        pending_velocity_ = v;
    }
}

// Box2D's angle grows from +x toward +y; with y down on screen that is clockwise, our sign.
double RigidBody2D::get_angular_velocity() const {
    b2Body* b = b2_of(*this);
    // Radians per second on both sides, so no pixel conversion is needed, unlike the linear
    // velocity.
    return b ? double(b->GetAngularVelocity()) : pending_angular_;
}

void RigidBody2D::set_angular_velocity(double w) {
    if (!physics_finite(w, "angular velocity")) return;
    if (mode_ == Character) w = 0;  // a character never turns
    if (b2Body* b = b2_of(*this)) {
        b->SetAngularVelocity(float(w));
        if (w != 0) b->SetAwake(true);
    } else {
        pending_angular_ = w;
    }
}

void RigidBody2D::apply_impulse(Vector2 offset, Vector2 impulse) {
    if (!physics_finite(offset, "impulse offset") || !physics_finite(impulse, "impulse")) return;
    b2Body* b = b2_of(*this);
    // Impulses act only on dynamic bodies that exist now. Unlike a velocity, one given too early
    // is dropped and not kept for later.
    if (!b || b->GetType() != b2_dynamicBody) return;
    // The offset is added to the body's origin without being rotated, so (0, -10) means 10 pixels
    // up on screen however the body is turned. An impulse whose line misses the centre of mass
    // also spins the body.
    b2Vec2 at = b->GetPosition() + to_m(offset);
    b->ApplyLinearImpulse(to_m(impulse), at, true);
}

void RigidBody2D::apply_central_impulse(Vector2 impulse) {
    if (!physics_finite(impulse, "impulse")) return;
    b2Body* b = b2_of(*this);
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ApplyLinearImpulseToCenter(to_m(impulse), true);
}

void RigidBody2D::apply_torque_impulse(double torque) {
    if (!physics_finite(torque, "torque")) return;
    b2Body* b = b2_of(*this);
    if (!b || b->GetType() != b2_dynamicBody) return;
    // An angular impulse contains length squared, so the scale is divided out twice where a linear
    // impulse needs it once. At 100 pixels to the metre, 10000 would become 1.
    b->ApplyAngularImpulse(float(torque / (kPPM * kPPM)), true);
}

bool RigidBody2D::is_sleeping() const {
    b2Body* b = b2_of(*this);
    // With a Box2D body the live state is returned, which the solver may have changed since
    // set_sleeping; sleeping_ only answers while there is none.
    return b ? !b->IsAwake() : sleeping_;
}

void RigidBody2D::set_sleeping(bool s) {
    sleeping_ = s;
    if (b2Body* b = b2_of(*this)) b->SetAwake(!s);
}

// One body can touch at several points, so contacts are reduced to distinct nodes in the order
// first seen: contacts with A, B and A give A, B. A collider that no longer resolves to a node is
// skipped.
std::vector<Node*> RigidBody2D::get_colliding_bodies() const {
    std::vector<Node*> out;
    for (auto& c : contacts_) {
        Node* n = c.collider.get();
        if (n && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return out;
}

void RigidBody2D::body_registered() {
    push_params();
    if (b2Body* b = b2_of(*this)) {
        b->SetLinearVelocity(to_m(pending_velocity_));
        b->SetAngularVelocity(float(pending_angular_));
        // Sleep comes last because setting a nonzero velocity wakes the body. Box2D also clears
        // the velocities of a body put to sleep, so one that starts asleep does not keep the
        // pending motion.
        if (sleeping_) b->SetAwake(false);
    }
}

void RigidBody2D::body_unregistering() {
    // Keep the motion for a body that comes back (moved to another parent).
    if (b2Body* b = b2_of(*this)) {
        // Stored in the same units as the setters use, so body_registered can apply it unchanged.
        // This has to happen while the Box2D body still exists.
        pending_velocity_ = to_px(b->GetLinearVelocity());
        pending_angular_ = b->GetAngularVelocity();
    }
    // These contacts belong to the world being left; clearing them keeps get_colliding_bodies from
    // reporting old neighbours.
    contacts_.clear();
}

MIR_REGISTER_ENGINE(RigidBody2D, "RigidBody2D") {
    c.property(
        "mode", &RigidBody2D::get_mode, [](RigidBody2D& b, const Value& v) { b.set_mode(int(v.as_int())); },
        Value::Type::Int);
    c.property(
        "mass", &RigidBody2D::get_mass, [](RigidBody2D& b, const Value& v) { b.set_mass(v.as_float()); },
        Value::Type::Float);
    c.property(
        "inertia", &RigidBody2D::get_inertia, [](RigidBody2D& b, const Value& v) { b.set_inertia(v.as_float()); },
        Value::Type::Float);
    c.property(
        "gravity_scale", &RigidBody2D::get_gravity_scale,
        [](RigidBody2D& b, const Value& v) { b.set_gravity_scale(v.as_float()); }, Value::Type::Float);
    c.property(
        "linear_damp", &RigidBody2D::get_linear_damp,
        [](RigidBody2D& b, const Value& v) { b.set_linear_damp(v.as_float()); }, Value::Type::Float);
    c.property(
        "angular_damp", &RigidBody2D::get_angular_damp,
        [](RigidBody2D& b, const Value& v) { b.set_angular_damp(v.as_float()); }, Value::Type::Float);
    c.property(
        "linear_velocity", &RigidBody2D::get_linear_velocity,
        [](RigidBody2D& b, const Value& v) { b.set_linear_velocity(v.as_vector2()); }, Value::Type::Vector2);
    c.property(
        "angular_velocity", &RigidBody2D::get_angular_velocity,
        [](RigidBody2D& b, const Value& v) { b.set_angular_velocity(v.as_float()); }, Value::Type::Float);
    // Bound straight to the fields, so writing them does not go through push_params as the mass
    // and damping properties do.
    c.property("applied_force", &RigidBody2D::applied_force);
    c.property("applied_torque", &RigidBody2D::applied_torque);
    c.property(
        "can_sleep", &RigidBody2D::get_can_sleep, [](RigidBody2D& b, const Value& v) { b.set_can_sleep(v.as_bool()); },
        Value::Type::Bool);
    c.property(
        "sleeping", &RigidBody2D::is_sleeping, [](RigidBody2D& b, const Value& v) { b.set_sleeping(v.as_bool()); },
        Value::Type::Bool);
    c.property("contact_monitor", &RigidBody2D::contact_monitor);
    c.property("contacts_reported", &RigidBody2D::contacts_reported);
    c.property(
        "continuous_cd", &RigidBody2D::is_continuous_cd,
        [](RigidBody2D& b, const Value& v) { b.set_continuous_cd(v.as_bool()); }, Value::Type::Bool);
    c.method("set_mode", &RigidBody2D::set_mode);
    c.method("get_linear_velocity", &RigidBody2D::get_linear_velocity);
    c.method("set_linear_velocity", &RigidBody2D::set_linear_velocity);
    c.method("get_angular_velocity", &RigidBody2D::get_angular_velocity);
    c.method("set_angular_velocity", &RigidBody2D::set_angular_velocity);
    c.method("apply_impulse", &RigidBody2D::apply_impulse);
    c.method("apply_central_impulse", &RigidBody2D::apply_central_impulse);
    c.method("apply_torque_impulse", &RigidBody2D::apply_torque_impulse);
    c.method("add_central_force", &RigidBody2D::add_central_force);
    c.method("add_force", &RigidBody2D::add_force);
    c.method("add_torque", &RigidBody2D::add_torque);
    c.method("get_contact_count", &RigidBody2D::get_contact_count);
    c.method_raw("get_colliding_bodies", [](RigidBody2D& b, const Args&) {
        Array a;
        for (Node* n : b.get_colliding_bodies()) a.push_back(Value(n));
        return Value(a);
    });
    c.signal("body_entered").signal("body_exited").signal("body_shape_entered").signal("body_shape_exited");
    c.signal("sleeping_state_changed");
}

}  // namespace mir
