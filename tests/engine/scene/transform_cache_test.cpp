// Kept global transforms: after every kind of change, each node's global transform equals the
// product of the local transforms above it, computed afresh.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

namespace {

// From the top item down, as the engine has always composed it.
Transform2D fresh_global(const CanvasItem* n) {
    // The recursion stops at an item with no parent item and never calls get_global_transform(),
    // so a stale kept value cannot leak into the expected side. For C under Top, A and B the
    // product is Top * A * B * C, parents on the left.
    const CanvasItem* p = n->parent_item();
    return p ? fresh_global(p) * n->get_transform() : n->get_transform();
}

// A script that changes the tree in its physics callback, mid-tick.
class Mover : public Node {
public:
    // Empty until a step assigns it, and physics_process checks for that because calling an empty
    // std::function throws.
    std::function<void()> step;
    void physics_process(double) override {
        if (step) step();
    }
};

TEST(TransformCache, GlobalTransformFollowsEveryChange) {
    SceneTree tree;
    auto* top = tree.root()->make_child<Node2D>("Top");
    auto* a = top->make_child<Node2D>("A");
    auto* b = a->make_child<Node2D>("B");
    auto* c = b->make_child<Node2D>("C");
    auto* other = tree.root()->make_child<Node2D>("Other");
    auto* plain = other->make_child<CanvasItem>("Plain");  // an item that keeps no transform
    auto* under_plain = plain->make_child<Node2D>("UnderPlain");
    auto* under_under = under_plain->make_child<Node2D>("UnderUnder");
    auto* mover = tree.root()->make_child<Mover>();
    mover->set_physics_process(true);
    top->set_position({10, 0});
    a->set_rotation(0.3);
    b->set_position({5, 7});
    c->set_scale({-1, 2});
    under_under->set_position({1, 1});

    // Plain is left out because it is no Node2D; it is covered through the two nodes below it.
    const std::vector<Node2D*> all = {top, a, b, c, other, under_plain, under_under};
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // Owns B, with C below it, between the step that takes it out and the one that puts it back.
    // While it is out, B has no parent, so its global transform is just its own.
    std::unique_ptr<Node> held;
    // The steps run in order and each starts from the tree the last one left. The reads after a
    // step also fill the kept values that the next change must make out of date.
    const Step steps[] = {
        {"first reads", [] {}},
        {"the grandparent moves",
         [&] {
             top->set_position({-40, 12});
         }},
        {"the parent turns", [&] { a->set_rotation(-1.1); }},
        {"the grandparent scales",
         [&] {
             top->set_scale({2, 0.5});
         }},
        {"a whole transform set",
         [&] {
             a->set_transform(Transform2D::make({3, 4}, 0.7, {1, -1}));
         }},
        {"a global position set",
         [&] {
             c->set_global_position({100, 100});
         }},
        {"reparented under another branch",
         [&] {
             // C travels with B, so its global transform changes although nothing is called on C
             // itself.
             auto n = a->remove_child(b);
             other->add_child(std::move(n));
         }},
        {"the new parent moves",
         [&] {
             other->set_position({0, 50});
         }},
        {"taken out of the tree", [&] { held = other->remove_child(b); }},
        {"moved while out", [&] { b->set_rotation(2); }},
        {"put back under the first branch", [&] { a->add_child(std::move(held)); }},
        {"above an item that keeps none", [&] { other->set_rotation(0.25); }},
        {"moved through its parent mid-tick",
         [&] {
             // Reading C first gives it a kept value inside the tick; moving Top, three levels up,
             // must then undo it.
             mover->step = [&] {
                 (void)c->get_global_transform();
                 top->set_position({7, 7});
             };
             tree.tick();
         }},
        {"reparented mid-tick, the old parent freed",
         [&] {
             mover->step = [&] {
                 (void)c->get_global_transform();
                 auto n = b->remove_child(c);
                 other->add_child(std::move(n));
                 // B is still a child of A and goes with it, while C already hangs under Other and
                 // survives.
                 a->queue_free();
                 mover->step = nullptr;
             };
             tree.tick();
         }},
    };
    for (const Step& s : steps) {
        s.change();
        for (Node2D* n : all) {
            // A and B are dangling pointers after this step, so the skip has to come before any
            // call on them. The std::string makes this a comparison of text rather than of
            // pointers.
            if (s.what == std::string("reparented mid-tick, the old parent freed") && (n == a || n == b)) continue;
            EXPECT_EQ(n->get_global_transform(), fresh_global(n)) << s.what << ": " << n->get_name();
        }
    }
    EXPECT_EQ(tree.root()->find_node("A"), nullptr);
    EXPECT_EQ(c->get_parent(), other);
}

}  // namespace
