/*
 * Casts the node's ray through the physics server and keeps the answer in members that the getters
 * read until the next cast. The tick callback and the scripts share one route,
 * force_raycast_update, which drops the old hit, fills the kept query from the node's settings and
 * exclusions, then stores the new hit if there is one. The block at the end registers the same
 * settings and calls for scripts.
 */
#include "engine/physics/ray_cast_2d.h"

#include <algorithm>

#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_server.h"

namespace mir {

RayCast2D::RayCast2D() { set_process_internal(true); }

void RayCast2D::set_enabled(bool on) {
    enabled = on;
    // A disabled ray is no longer cast each tick, so its last hit would otherwise stay reported
    // indefinitely.
    if (!on) {
        colliding_ = false;
        collider_ = NodeRef();
    }
}

void RayCast2D::set_collision_mask_bit(int bit, bool on) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such bits are
    // ignored.
    if (bit < 0 || bit >= 32) return;
    collision_mask = on ? collision_mask | (1u << bit) : collision_mask & ~(1u << bit);
}

void RayCast2D::add_exception(Node* n) {
    if (!n) return;
    // A node is listed once, so a single remove_exception undoes repeated adds.
    for (auto& r : exceptions_)
        if (r.get() == n) return;
    exceptions_.push_back(NodeRef(n));
}

void RayCast2D::remove_exception(Node* n) {
    // Empty references are swept out along with the node asked for.
    exceptions_.erase(
        std::remove_if(exceptions_.begin(), exceptions_.end(), [&](const NodeRef& r) { return !r || r.get() == n; }),
        exceptions_.end());
}

void RayCast2D::force_raycast_update() {
    // Cleared before the early returns below, so a node outside the tree or a miss reads as not
    // colliding.
    colliding_ = false;
    collider_ = NodeRef();
    PhysicsServer* s = is_inside_tree() ? physics_server_for(this) : nullptr;
    if (!s) return;
    PhysicsQuery& q = query_;
    q.mask = collision_mask;
    q.bodies = collide_with_bodies;
    q.areas = collide_with_areas;
    q.exclude.clear();
    if (exclude_parent)
        if (CollisionObject2D* p = parent_object()) q.exclude.push_back(p);
    for (auto& r : exceptions_)
        if (Node* n = r.get()) q.exclude.push_back(n);
    // Both ends go to the server in global space, so the node's rotation and scale turn and
    // stretch cast_to.
    Transform2D g = get_global_transform();
    auto hit = s->intersect_ray(g.origin, g.xform(cast_to), q);
    // On a miss shape_, point_ and normal_ keep the values of the last hit; they mean something
    // only while colliding_ is true.
    if (!hit) return;
    colliding_ = true;
    collider_ = NodeRef(hit->collider);
    shape_ = hit->shape;
    point_ = hit->position;
    normal_ = hit->normal;
}

void RayCast2D::on_parent_changed() {
    Node2D::on_parent_changed();
    // Only the flag is reset; the new parent is looked up when a cast next needs it.
    parent_known_ = false;
}

CollisionObject2D* RayCast2D::parent_object() {
    // The flag is separate from the pointer so that a parent that is no collision object, a null
    // result, is remembered too.
    if (!parent_known_) {
        parent_object_ = dynamic_cast<CollisionObject2D*>(get_parent());
        parent_known_ = true;
    }
    return parent_object_;
}

void RayCast2D::internal_physics_process(double) {
    if (enabled) force_raycast_update();
}

MIR_REGISTER_ENGINE(RayCast2D, "RayCast2D") {
    // Writes go through set_enabled, so turning the property off also clears the hit.
    c.property(
        "enabled", &RayCast2D::is_enabled, [](RayCast2D& r, const Value& v) { r.set_enabled(v.as_bool()); },
        Value::Type::Bool);
    c.property("cast_to", &RayCast2D::cast_to);
    // The mask is read as a 64-bit integer so bit 31 does not make it negative; writing -1 sets
    // all 32 bits.
    c.property(
        "collision_mask", [](const RayCast2D& r) { return int64_t(r.collision_mask); },
        [](RayCast2D& r, const Value& v) { r.collision_mask = uint32_t(uint64_t(v.as_int()) & 0xFFFFFFFFu); },
        Value::Type::Int);
    c.property("exclude_parent", &RayCast2D::exclude_parent);
    c.property("collide_with_bodies", &RayCast2D::collide_with_bodies);
    c.property("collide_with_areas", &RayCast2D::collide_with_areas);
    c.method("is_colliding", &RayCast2D::is_colliding);
    c.method("get_collider", &RayCast2D::get_collider);
    c.method("get_collider_shape", &RayCast2D::get_collider_shape);
    c.method("get_collision_point", &RayCast2D::get_collision_point);
    c.method("get_collision_normal", &RayCast2D::get_collision_normal);
    c.method("force_raycast_update", &RayCast2D::force_raycast_update);
    c.method("set_enabled", &RayCast2D::set_enabled);
    c.method("is_enabled", &RayCast2D::is_enabled);
    c.method("set_cast_to", &RayCast2D::set_cast_to);
    c.method("get_cast_to", &RayCast2D::get_cast_to);
    c.method("set_collision_mask_bit", &RayCast2D::set_collision_mask_bit);
    c.method("get_collision_mask_bit", &RayCast2D::get_collision_mask_bit);
    c.method("add_exception", &RayCast2D::add_exception);
    c.method("remove_exception", &RayCast2D::remove_exception);
    c.method("clear_exceptions", &RayCast2D::clear_exceptions);
}

}  // namespace mir
