// RayCast2D: a ray from the node's position along `cast_to` (local), updated once per tick in
// the physics phase (so a script reads the previous tick's hit unless it calls
// force_raycast_update) and reporting the closest hit.
//
// Properties: enabled (bool, true), cast_to (Vector2, (0, 50)), collision_mask (int, 1),
// exclude_parent (bool, true: the parent collision object is never hit), collide_with_bodies
// (true), collide_with_areas (false). A ray that starts inside a shape does not hit that shape.
#pragma once

#include <vector>

#include "engine/physics/physics_server.h"
#include "engine/scene/node2d.h"

namespace mir {

class CollisionObject2D;

class RayCast2D : public Node2D {
    MIR_CLASS(RayCast2D, Node2D)
public:
    RayCast2D();

    bool enabled = true;
    Vector2 cast_to{0, 50};
    uint32_t collision_mask = 1;
    bool exclude_parent = true;
    bool collide_with_bodies = true;
    bool collide_with_areas = false;

    void set_enabled(bool on);
    bool is_enabled() const { return enabled; }
    void set_cast_to(Vector2 v) { cast_to = v; }
    Vector2 get_cast_to() const { return cast_to; }
    void set_collision_mask_bit(int bit, bool on);
    bool get_collision_mask_bit(int bit) const { return bit >= 0 && bit < 32 && (collision_mask >> bit) & 1u; }

    void add_exception(Node* n);
    void remove_exception(Node* n);
    void clear_exceptions() { exceptions_.clear(); }

    bool is_colliding() const { return colliding_; }
    Node* get_collider() const { return colliding_ ? collider_.get() : nullptr; }
    int get_collider_shape() const { return shape_; }
    Vector2 get_collision_point() const { return point_; }
    Vector2 get_collision_normal() const { return normal_; }
    void force_raycast_update();

    void internal_physics_process(double dt) override;

protected:
    void on_parent_changed() override;

private:
    // The parent as a collision object (null when it is none), found again after the parent
    // changes (every change of parent goes through on_parent_changed).
    CollisionObject2D* parent_object();
    CollisionObject2D* parent_object_ = nullptr;
    bool parent_known_ = false;
    PhysicsQuery query_;  // kept between updates: its exclusion list is not reallocated
    bool colliding_ = false;
    NodeRef collider_;
    int shape_ = 0;
    Vector2 point_, normal_;
    std::vector<NodeRef> exceptions_;
};

}  // namespace mir
