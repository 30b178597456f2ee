/*
 * Keeps the list of pin joints and builds Box2D joints between the bodies they name. Registering
 * or changing a pin only raises joints_dirty_; create_joint does the building separately, from the
 * node paths, position and softness the pin has at that moment.
 */
#include "engine/physics/physics_server.h"

#include "engine/physics/physics_internal.h"
#include "engine/physics/pin_joint_2d.h"

namespace mir {

using namespace physics_detail;

// ---- joints ---------------------------------------------------------------------------------

void PhysicsServer::register_joint(PinJoint2D* j) {
    if (std::find(joints_.begin(), joints_.end(), j) == joints_.end()) joints_.push_back(j);
    j->registered_ = true;
    joints_dirty_ = true;
}

void PhysicsServer::unregister_joint(PinJoint2D* j) {
    destroy_joint(j);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end());
    j->registered_ = false;
}

void PhysicsServer::joint_changed(PinJoint2D* j) {
    destroy_joint(j);
    joints_dirty_ = true;
}

void PhysicsServer::destroy_joint(PinJoint2D* j) {
    // The handle is cleared after destruction, so a change followed by unregistering can pass
    // through here twice without a double destroy.
    if (!j->joint_) return;
    world_->DestroyJoint(j->joint_);
    j->joint_ = nullptr;
}

void PhysicsServer::create_joint(PinJoint2D* j) {
    if (j->node_a_.empty() || j->node_b_.empty()) return;
    auto* a = dynamic_cast<CollisionObject2D*>(j->get_node_or_null(j->node_a_));
    auto* b = dynamic_cast<CollisionObject2D*>(j->get_node_or_null(j->node_b_));
    if (!a || !b || a == b || !a->physics_body() || !b->physics_body()) return;
    b2Body* ba = a->physics_body()->body;
    b2Body* bb = b->physics_body()->body;
    // Joints move only dynamic bodies, so a pair without one has nothing to solve.
    if (ba->GetType() != b2_dynamicBody && bb->GetType() != b2_dynamicBody) return;
    b2Vec2 anchor = to_m(j->get_global_position());
    if (j->softness_ <= 0) {
        b2RevoluteJointDef def;
        def.Initialize(ba, bb, anchor);
        def.collideConnected = !j->disable_collision_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(j);
        j->joint_ = world_->CreateJoint(&def);
    } else {
        // A soft pin: a spring of (almost) zero rest length between the two anchor points.
        b2DistanceJointDef def;
        def.Initialize(ba, bb, anchor, anchor);
        def.length = b2_linearSlop;
        // Initialize leaves minimum and maximum length equal, which Box2D solves as a rigid rod,
        // ignoring the stiffness.
        def.minLength = b2_linearSlop;
        def.maxLength = FLT_MAX;
        // Softness 0.5 gives 30 / 3 = 10 Hz and softness 2 gives 30 / 9 = 3.3 Hz, a slower pull.
        float hz = float(30.0 / (1.0 + 4.0 * j->softness_));
        b2LinearStiffness(def.stiffness, def.damping, hz, 0.7f, ba, bb);
        def.collideConnected = !j->disable_collision_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(j);
        j->joint_ = world_->CreateJoint(&def);
    }
}

}  // namespace mir
