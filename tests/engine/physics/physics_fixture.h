// Small headless worlds for the physics tests: a tree with a scene root, and builders for the
// usual bodies with one rectangle or circle shape.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_server.h"
#include "engine/physics/pin_joint_2d.h"
#include "engine/physics/ray_cast_2d.h"
#include "engine/scene/scene_tree.h"

namespace mir::test {

// Records the signals of an object in order, as "signal:name_of_first_node_argument".
struct SignalLog {
    std::vector<std::string> lines;
    void watch(Object* o, std::initializer_list<const char*> signals) {
        for (const char* s : signals) {
            std::string sig = s;
            o->connect(sig, Callable([this, sig](const Args& a) {
                           std::string who;
                           for (auto& v : a)
                               if (Node* n = v.as_node()) {
                                   who = n->get_name();
                                   break;
                               }
                           lines.push_back(sig + ":" + who);
                       }));
        }
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

struct PhysicsWorld : ::testing::Test {
    SceneTree tree;
    Node2D* scene = nullptr;
    PhysicsServer* server = nullptr;

    void SetUp() override {
        scene = static_cast<Node2D*>(tree.set_current_scene(std::make_unique<Node2D>("Level")));
        server = &tree.service<PhysicsServer>();
    }
    // The level goes while the test's own members (signal logs) still exist: freeing it
    // reports exits.
    void TearDown() override { tree.set_current_scene(std::make_unique<Node2D>("Empty")); }

    template <class T>
    T* body(Vector2 pos, const Shape2D& shape, Node* parent = nullptr, const std::string& name = "") {
        auto b = std::make_unique<T>();
        if (!name.empty()) b->set_name(name);
        b->set_position(pos);
        auto cs = std::make_unique<CollisionShape2D>();
        cs->set_name("Shape");
        cs->set_shape(shape);
        b->add_child(std::move(cs));
        return static_cast<T*>((parent ? parent : scene)->add_child(std::move(b)));
    }
    StaticBody2D* wall(Vector2 centre, Vector2 extents, double rotation = 0) {
        auto* s = body<StaticBody2D>(centre, Shape2D::rectangle(extents));
        s->set_rotation(rotation);
        return s;
    }
    CollisionShape2D* shape_of(Node* n) { return static_cast<CollisionShape2D*>(n->get_node("Shape")); }
};

}  // namespace mir::test
