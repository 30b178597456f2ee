// Physics bodies: static, kinematic (moved by code with our own move-and-slide) and rigid
// (simulated by Box2D).
//
// Every body: friction (1), bounce (0), physics_material_override (Dictionary).
// StaticBody2D properties: constant_linear_velocity (Vector2, px/s: what stands on it is carried,
// a conveyor belt), constant_angular_velocity (float).
//
// KinematicBody2D properties: safe_margin (float, px, default 0.08). A kinematic body moved by
// code (position, animation) reports its motion over the last step as a velocity
// (get_linear_velocity), which kinematic bodies standing on it add to their own moves and rigid
// bodies feel as contact velocity.
//
// RigidBody2D properties: mode (int: 0 rigid, 1 static, 2 character (no rotation),
// 3 kinematic; switchable at run time), mass (1), inertia (0: from the shapes), gravity_scale
// (1), linear_damp and angular_damp (-1: the world's defaults), linear_velocity (Vector2, px/s), angular_velocity
// (float, rad/s, positive clockwise on screen), applied_force, applied_torque (constant, applied every sub-step),
// can_sleep, sleeping, contact_monitor, contacts_reported (int: contacts kept), continuous_cd (bool). Signals:
// body_entered(body), body_exited(body), body_shape_entered(body_id, body, body_shape, local_shape),
// body_shape_exited(...), while contact_monitor is on and contacts_reported > 0; sleeping_state_changed.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collision_object_2d.h"

namespace mir {

// Base of the three bodies: surface material. The material override (a Dictionary with
// "friction" and/or "bounce") belongs to this instance and wins over the plain values.
class PhysicsBody2D : public CollisionObject2D {
    MIR_CLASS(PhysicsBody2D, CollisionObject2D)
public:
    PhysicsBody2D() = default;
    double get_friction() const { return friction_; }
    void set_friction(double f);
    double get_bounce() const { return bounce_; }
    void set_bounce(double b);
    Dictionary get_physics_material_override() const { return material_; }
    void set_physics_material_override(const Dictionary& m);
    double effective_friction() const;
    double effective_bounce() const;

private:
    double friction_ = 1.0, bounce_ = 0.0;
    Dictionary material_;
};

class StaticBody2D : public PhysicsBody2D {
    MIR_CLASS(StaticBody2D, PhysicsBody2D)
public:
    StaticBody2D() = default;
    BodyKind body_kind() const override { return BodyKind::Static; }
    Vector2 get_constant_linear_velocity() const { return constant_linear_velocity_; }
    void set_constant_linear_velocity(Vector2 v);
    double get_constant_angular_velocity() const { return constant_angular_velocity_; }
    void set_constant_angular_velocity(double w);
    // Motion over the last step plus the constant velocity.
    Vector2 get_linear_velocity() const;

protected:
    void body_registered() override;

private:
    Vector2 constant_linear_velocity_;
    double constant_angular_velocity_ = 0;
};

// One collision of a kinematic move.
struct KinematicCollision2D {
    Vector2 position;   // contact point on the collider
    Vector2 normal;     // points away from the collider
    Vector2 travel;     // how far the body moved before the contact
    Vector2 remainder;  // the motion left
    Vector2 collider_velocity;
    NodeRef collider;
    uint64_t collider_id = 0;
    int collider_shape_index = 0;
    int local_shape_index = 0;
    Node* get_collider() const { return collider.get(); }
    // Angle between the normal and `up`.
    double get_angle(Vector2 up = {0, -1}) const;
    Dictionary to_dict() const;
};

class KinematicBody2D : public PhysicsBody2D {
    MIR_CLASS(KinematicBody2D, PhysicsBody2D)
public:
    KinematicBody2D() = default;
    BodyKind body_kind() const override { return BodyKind::Kinematic; }

    double safe_margin = 0.08;

    // Moves by `motion`, stopping at the first contact; with `test_only` the body stays put.
    std::optional<KinematicCollision2D> move_and_collide(Vector2 motion, bool test_only = false);
    // Moves by velocity * dt sliding along what it hits, and returns the velocity left after the
    // slides. Floor: a contact normal within floor_max_angle of `up_direction` (any length);
    // ceiling: within it of the opposite; wall otherwise; no up direction makes every contact a
    // wall. `snap` (px, a vector) keeps a body that stood on the floor before the move on it
    // (down slopes and steps); with `stop_on_slope` a body standing still does not slide down
    // a slope. The floor's velocity (a moving platform, a conveyor) is added to the motion.
    // Rigid bodies in the way are pushed; rigid bodies can be stood on.
    Vector2 move_and_slide(Vector2 velocity, Vector2 up_direction = {}, Vector2 snap = {}, bool stop_on_slope = false,
                           int max_slides = 4, double floor_max_angle = 0.785398);
    // Whether moving by `motion` from `from` (a global transform) would hit something.
    bool test_move(const Transform2D& from, Vector2 motion);

    bool is_on_floor() const { return on_floor_; }
    bool is_on_wall() const { return on_wall_; }
    bool is_on_ceiling() const { return on_ceiling_; }
    Vector2 get_floor_normal() const { return floor_normal_; }
    Vector2 get_floor_velocity() const { return floor_velocity_; }
    Node* get_floor_collider() const;
    int get_slide_count() const { return int(slides_.size()); }
    // The i-th collision of the last move (kept until the next move); nullopt when out of range.
    std::optional<KinematicCollision2D> get_slide_collision(int i) const;
    const std::vector<KinematicCollision2D>& slide_collisions() const { return slides_; }
    // Motion over the last step (a platform moved by code), px/s.
    Vector2 get_linear_velocity() const;

private:
    bool move_once(Vector2 motion, PhysicsMotionResult& r, const std::vector<uint64_t>& exclude, bool apply);
    Vector2 floor_carry() const;
    void remember_floor(const PhysicsMotionResult& r);
    KinematicCollision2D to_collision(const PhysicsMotionResult& r) const;

    bool on_floor_ = false, on_wall_ = false, on_ceiling_ = false;
    Vector2 floor_normal_, floor_velocity_;
    uint64_t floor_id_ = 0;
    Vector2 floor_local_, floor_world_;  // floor contact in the floor body's space and in the world
    std::vector<KinematicCollision2D> slides_;
};

class RigidBody2D : public PhysicsBody2D {
    MIR_CLASS(RigidBody2D, PhysicsBody2D)
public:
    enum Mode { Rigid = 0, Static = 1, Character = 2, Kinematic = 3 };
    RigidBody2D() = default;
    BodyKind body_kind() const override { return BodyKind::Rigid; }

    int get_mode() const { return mode_; }
    void set_mode(int m);
    double get_mass() const { return mass_; }
    void set_mass(double m);
    double get_inertia() const { return inertia_; }
    void set_inertia(double i);
    double get_gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(double g);
    double get_linear_damp() const { return linear_damp_; }
    void set_linear_damp(double d);
    double get_angular_damp() const { return angular_damp_; }
    void set_angular_damp(double d);
    bool is_continuous_cd() const { return ccd_; }
    void set_continuous_cd(bool on);

    Vector2 get_linear_velocity() const;
    void set_linear_velocity(Vector2 v);
    double get_angular_velocity() const;
    void set_angular_velocity(double w);
    void apply_impulse(Vector2 offset, Vector2 impulse);  // offset from the origin, global axes
    void apply_central_impulse(Vector2 impulse);
    void apply_torque_impulse(double torque);
    void add_central_force(Vector2 f) { applied_force += f; }
    void add_force(Vector2 offset, Vector2 f) {
        applied_force += f;
        applied_torque += offset.cross(f);
    }
    void add_torque(double t) { applied_torque += t; }
    Vector2 applied_force;
    double applied_torque = 0;

    bool is_sleeping() const;
    void set_sleeping(bool s);
    bool get_can_sleep() const { return can_sleep_; }
    void set_can_sleep(bool on);

    bool contact_monitor = false;
    int contacts_reported = 0;
    struct Contact {
        NodeRef collider;
        uint64_t collider_id = 0;
        int collider_shape = 0;
        int local_shape = 0;
        Vector2 position;  // world
        Vector2 normal;    // points from the collider toward this body
        Vector2 collider_velocity;
    };
    // Contacts after the last step (with contact_monitor on, at most contacts_reported).
    const std::vector<Contact>& contacts() const { return contacts_; }
    int get_contact_count() const { return int(contacts_.size()); }
    std::vector<Node*> get_colliding_bodies() const;

protected:
    void body_registered() override;
    void body_unregistering() override;

private:
    friend class PhysicsServer;
    void push_params();
    int mode_ = Rigid;
    double mass_ = 1, inertia_ = 0, gravity_scale_ = 1, linear_damp_ = -1, angular_damp_ = -1;
    bool ccd_ = false, can_sleep_ = true;
    bool sleeping_ = false;
    Vector2 pending_velocity_;  // kept while not registered
    double pending_angular_ = 0;
    std::vector<Contact> contacts_;
};

}  // namespace mir
