// A visibility notifier keeps the canvas layer it sits on between checks: moving it, or a node
// above it, into or out of a layer shows in the next check.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/visibility_notifier.h"
#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"

using namespace mir;

namespace {

void move_under(Node* n, Node* to) { to->add_child(n->get_parent()->remove_child(n)); }

TEST(VisibilityNotifier, FollowsTheLayerItIsMovedOnto) {
    SceneTree tree;
    auto* cam = tree.root()->make_child<Camera2D>();
    cam->set_position({320, 180});
    cam->make_current();
    // The world shows x 0..640; the layer shows its x 1000..1640.
    auto* hud = tree.root()->make_child<CanvasLayer>();
    hud->offset = {-1000, 0};
    auto* group = tree.root()->make_child<Node>("Group");  // a plain node between the two
    auto* holder = group->make_child<Node2D>("Holder");
    auto* n = holder->make_child<VisibilityNotifier2D>();
    n->set_rect({0, 0, 20, 20});
    n->set_position({1100, 100});

    struct Step {
        const char* what;
        Node* node;
        Node* to;
        bool on_screen;
    };
    const Step steps[] = {
        {"in the world, past the camera", nullptr, nullptr, false},
        {"the notifier onto the layer", n, hud, true},
        {"back under its holder in the world", n, holder, false},
        {"the plain node above it onto the layer", group, hud, true},
        {"its holder out of the layer", holder, tree.root(), false},
        {"the holder into the group on the layer", holder, group, true},
    };
    for (const Step& s : steps) {
        if (s.node) move_under(s.node, s.to);
        tree.step(1);
        EXPECT_EQ(n->is_on_screen(), s.on_screen) << s.what;
    }

    // The layer leaves the tree with everything on it; the notifier comes back to the world.
    auto gone = tree.root()->remove_child(hud);
    tree.step(1);
    EXPECT_FALSE(n->is_on_screen());
    move_under(holder, tree.root());
    gone.reset();
    tree.step(1);
    EXPECT_FALSE(n->is_on_screen());
    n->set_position({100, 100});
    tree.step(1);
    EXPECT_TRUE(n->is_on_screen());
}

}  // namespace
