// CanvasItem: anything drawn. Visibility, tints, z order; `draw` is called every drawn frame
// with the renderer's canvas (engine/render/canvas.h), in z order then tree order.
#pragma once

#include "engine/scene/node.h"

namespace mir {

class Canvas;

enum class BlendMode { Mix, Add, Sub, Mul };

class CanvasItem : public Node {
    MIR_CLASS(CanvasItem, Node)
public:
    CanvasItem() { add_kind(KIND_CANVAS_ITEM); }
    explicit CanvasItem(std::string name) : Node(std::move(name)) { add_kind(KIND_CANVAS_ITEM); }

    bool is_visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible and every CanvasItem ancestor visible (up to a non-canvas parent).
    bool is_visible_in_tree() const;

    Color modulate{1, 1, 1, 1};       // tints this item and its children
    Color self_modulate{1, 1, 1, 1};  // tints this item only
    BlendMode blend_mode = BlendMode::Mix;
    int z_index = 0;
    bool z_as_relative = true;
    bool show_behind_parent = false;
    int light_mask = 1;

private:
    bool visible_ = true;

public:
    // Effective z: relative items add their CanvasItem parent's effective z.
    int effective_z() const;
    // Product of modulate up the chain (self_modulate not included).
    Color inherited_modulate() const;

    // The transform from this item's space to its canvas (the viewport or its canvas layer).
    virtual Transform2D get_global_transform() const;
    // Local transform relative to the parent item (identity for plain CanvasItem).
    virtual Transform2D get_transform() const { return {}; }
    // The pointer in this item's canvas coordinates (the world through the current camera, or
    // its canvas layer's space). The scene module does not know cameras or layers: the render
    // module installs the conversion (set_mouse_position_hook); without it, the origin.
    Vector2 get_global_mouse_position() const;
    using MousePositionHook = Vector2 (*)(const CanvasItem*);
    static void set_mouse_position_hook(MousePositionHook hook);

    // Custom drawing: called each drawn frame while visible in tree.
    virtual void draw(Canvas& /*c*/) {}
    // Redraw request; kept for scripts that ask (we redraw every frame).
    void update() {}
    void queue_redraw() {}

    // The nearest ancestor CanvasItem (stops at a non-canvas node).
    CanvasItem* parent_item() const {
        Node* p = get_parent();
        return p && p->has_kind(KIND_CANVAS_ITEM) ? static_cast<CanvasItem*>(p) : nullptr;
    }

protected:
    // The global transform of `local` under the parent item, kept until this item or an item
    // above it moves. Only kinds whose local transform says when it changes keep it (Node2D);
    // an item keeps it only while its parent item keeps its own, so a stale cache can never
    // hide under one that is not kept.
    Transform2D cached_global_transform(const Transform2D& local) const;
    // The kept global transform, when there is one (read before working out the local one).
    const Transform2D* kept_global_transform() const { return global_valid_ ? &global_ : nullptr; }
    // Drops the kept global transform of this item and of every item below it that keeps one.
    void global_transform_changed();
    void on_parent_changed() override { global_transform_changed(); }

private:
    mutable Transform2D global_;
    mutable bool global_valid_ = false;
};

}  // namespace mir
