/*
 * Ties the joint node's time in the scene tree to the physics server. Entering the tree looks up
 * the server and registers the joint, and leaving it unregisters the joint and forgets the server.
 * Edits made in between go out through changed(), which does nothing while the joint is
 * unregistered, so properties can be set before the node enters a tree.
 */
#include "engine/physics/pin_joint_2d.h"

#include "engine/physics/physics_server.h"

namespace mir {

PinJoint2D::PinJoint2D() {
    // Each handler keeps its own share of the flag, so one that runs after the joint is destroyed
    // reads false and never touches this.
    auto alive = alive_;
    connect("tree_entered", Callable::bound(this, [this, alive](const Args&) {
                if (*alive) on_entered();
            }));
    connect("tree_exiting", Callable::bound(this, [this, alive](const Args&) {
                if (*alive) on_exiting();
            }));
}

PinJoint2D::~PinJoint2D() {
    // Matters for a joint destroyed while still registered; after on_exiting server_ is null and
    // nothing is left to undo.
    if (registered_ && server_) server_->unregister_joint(this);
    *alive_ = false;
}

void PinJoint2D::on_entered() {
    if (!get_tree()) return;
    server_ = &get_tree()->service<PhysicsServer>();
    server_->register_joint(this);
}

void PinJoint2D::on_exiting() {
    if (server_ && registered_) server_->unregister_joint(this);
    server_ = nullptr;
}

void PinJoint2D::changed() {
    if (server_ && registered_) server_->joint_changed(this);
}

void PinJoint2D::set_node_a(const std::string& p) {
    if (p == node_a_) return;
    node_a_ = p;
    changed();
}

void PinJoint2D::set_node_b(const std::string& p) {
    if (p == node_b_) return;
    node_b_ = p;
    changed();
}

void PinJoint2D::set_softness(double s) {
    // Negative values become 0, the rigid pin: -2 is stored as 0.
    softness_ = std::max(0.0, s);
    changed();
}

void PinJoint2D::set_disable_collision(bool on) {
    disable_collision_ = on;
    changed();
}

void PinJoint2D::release() {
    // Cleared directly, not through the setters, so the server is told once, with both paths
    // already empty.
    node_a_.clear();
    node_b_.clear();
    changed();
}

MIR_REGISTER_ENGINE(PinJoint2D, "PinJoint2D") {
    c.property(
        "node_a", &PinJoint2D::get_node_a,
        [](PinJoint2D& j, const Value& v) { j.set_node_a(v.is_nil() ? std::string() : v.as_string()); },
        Value::Type::String);
    c.property(
        "node_b", &PinJoint2D::get_node_b,
        [](PinJoint2D& j, const Value& v) { j.set_node_b(v.is_nil() ? std::string() : v.as_string()); },
        Value::Type::String);
    c.property(
        "softness", &PinJoint2D::get_softness, [](PinJoint2D& j, const Value& v) { j.set_softness(v.as_float()); },
        Value::Type::Float);
    c.property(
        "disable_collision", &PinJoint2D::get_disable_collision,
        [](PinJoint2D& j, const Value& v) { j.set_disable_collision(v.as_bool()); }, Value::Type::Bool);
    c.method("set_node_a", &PinJoint2D::set_node_a);
    c.method("set_node_b", &PinJoint2D::set_node_b);
    c.method("release", &PinJoint2D::release);
    c.method("is_active", &PinJoint2D::is_active);
}

}  // namespace mir
