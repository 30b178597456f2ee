// VisibilityNotifier2D: tells when its rectangle comes on screen and leaves it.
//
// The rectangle (local space, default (-10, -10, 20, 20)) is checked against the screen once a
// tick, before drawing, through the canvas it sits on (the camera's view for the world, the layer
// for a CanvasLayer). It starts off screen, so a notifier already in view emits "screen_entered"
// on its first tick. Hiding the node does not change what it reports. Leaving the tree resets it
// to off screen without emitting: its listeners are usually leaving with it.
//
// VisibilityEnabler2D: a notifier that switches the processing of its own subtree (and, when
// asked, of its parent) off while off screen and back on when it comes on screen. It switches all
// three kinds (per-frame, fixed-rate, internal: animations, particles, timers) and gives each node
// back the flags it had. Its subtree starts switched off until its first on-screen report.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/core/rect2.h"
#include "engine/scene/node2d.h"

namespace mir {

class CanvasLayer;

class VisibilityNotifier2D : public Node2D {
    MIR_CLASS(VisibilityNotifier2D, Node2D)
public:
    Rect2 rect{-10, -10, 20, 20};

    void set_rect(const Rect2& r) { rect = r; }
    Rect2 get_rect() const { return rect; }
    bool is_on_screen() const { return on_screen_; }
    // The rectangle's screen-space bounding box now.
    Rect2 screen_rect() const;

    void enter_tree() override;
    void exit_tree() override;

protected:
    friend class ViewService;
    // Called by the view service when the state changes, and after every check.
    virtual void set_on_screen(bool on);
    virtual void after_check() {}
    bool on_screen_ = false;

private:
    // The layer the notifier draws on, looked up on the first check after entering a tree: a
    // node above it can only change by the notifier leaving the tree and entering it again.
    const CanvasLayer* layer() const;
    mutable const CanvasLayer* layer_ = nullptr;
    mutable bool layer_known_ = false;
};

class VisibilityEnabler2D : public VisibilityNotifier2D {
    MIR_CLASS(VisibilityEnabler2D, VisibilityNotifier2D)
public:
    bool process_parent = false;
    bool physics_process_parent = false;

    bool is_suspended() const { return suspended_; }

    void ready() override;

protected:
    void set_on_screen(bool on) override;
    // While suspended, nodes added to the subtree are switched off too.
    void after_check() override;

private:
    struct Saved {
        NodeRef node;
        bool process, physics, internal;
    };
    void suspend();
    void resume();
    void suspend_node(Node* n, bool process, bool physics, bool internal);
    bool suspended_ = false;
    std::vector<Saved> saved_;
    std::unordered_set<const Node*> saved_set_;
};

}  // namespace mir
