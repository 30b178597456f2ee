// PinJoint2D: pins two bodies together at the joint's position; they turn freely about it
// (a wheel on its frame). node_a and node_b are node paths relative to the joint; the joint is
// made as soon as both bodies are in the world and remade when either path changes. Clearing a
// path (or freeing the joint or a body) releases it.
//
// Properties: node_a, node_b (String paths), softness (float, 0: rigid pin; above 0 a spring
// that lets the pinned point stretch, softer as it grows), disable_collision (bool, true: the
// two bodies do not collide with each other).
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node2d.h"

class b2Joint;

namespace mir {

class PhysicsServer;

class PinJoint2D : public Node2D {
    MIR_CLASS(PinJoint2D, Node2D)
public:
    PinJoint2D();
    ~PinJoint2D() override;

    const std::string& get_node_a() const { return node_a_; }
    void set_node_a(const std::string& p);
    const std::string& get_node_b() const { return node_b_; }
    void set_node_b(const std::string& p);
    double get_softness() const { return softness_; }
    void set_softness(double s);
    bool get_disable_collision() const { return disable_collision_; }
    void set_disable_collision(bool on);
    // Releases the two bodies (both paths cleared).
    void release();
    bool is_active() const { return joint_ != nullptr; }

private:
    friend class PhysicsServer;
    void on_entered();
    void on_exiting();
    void changed();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    PhysicsServer* server_ = nullptr;
    std::string node_a_, node_b_;
    double softness_ = 0;
    bool disable_collision_ = true;
    b2Joint* joint_ = nullptr;
    bool registered_ = false;
};

}  // namespace mir
