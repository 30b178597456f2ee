/*
 * Implements visibility, draw order, modulation and global transforms for canvas items, and the
 * transform setters of Node2D. Inherited values are worked out by following parent_item upwards,
 * and of these only the global transform is cached. An item keeps its global transform only while
 * its parent item keeps one too, so invalidation can stop at the first item without one. Code that
 * changes a local transform must therefore call global_transform_changed, as Node2D::set_transform
 * does.
 */
#include "engine/scene/canvas_item.h"

#include "engine/scene/node2d.h"
#include "engine/scene/scene_tree.h"

namespace mir {

void CanvasItem::set_visible(bool v) {
    // Setting the same value again emits nothing, so listeners hear only real changes of this
    // item's own flag.
    if (visible_ == v) return;
    visible_ = v;
    emit_signal("visibility_changed");
}

Transform2D CanvasItem::cached_global_transform(const Transform2D& local) const {
    if (global_valid_) return global_;
    const CanvasItem* p = parent_item();
    Transform2D g = p ? p->get_global_transform() * local : local;
    // This is tested after the parent's transform was requested, because that call may have filled
    // the parent's cache. If the parent keeps none, this item must not either: invalidation from
    // above would stop at the parent and leave a stale copy here.
    if (!p || p->global_valid_) {
        global_ = g;
        global_valid_ = true;
    }
    return g;
}

void CanvasItem::global_transform_changed() {
    // A kept transform's parent keeps its own: below an item that keeps none, none is kept.
    if (!global_valid_) return;
    global_valid_ = false;
    for (size_t i = 0, n = get_child_count(); i < n; ++i) {
        Node* c = get_child(i);
        if (c->has_kind(KIND_CANVAS_ITEM)) static_cast<CanvasItem*>(c)->global_transform_changed();
    }
}

bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* c = this; c; c = c->parent_item())
        if (!c->visible_) return false;
    // Outside the tree the answer is false even when every flag on the chain is set.
    return is_inside_tree();
}

int CanvasItem::effective_z() const {
    // An absolute z ends the sum: z_index 2 under a parent with absolute 3 gives 5, whatever the
    // grandparent has.
    if (!z_as_relative) return z_index;
    const CanvasItem* p = parent_item();
    return z_index + (p ? p->effective_z() : 0);
}

Color CanvasItem::inherited_modulate() const {
    Color m = modulate;
    // Only modulate is passed down the chain; self_modulate takes no part in this product.
    for (const CanvasItem* p = parent_item(); p; p = p->parent_item()) m = m * p->modulate;
    return m;
}

Transform2D CanvasItem::get_global_transform() const {
    const CanvasItem* p = parent_item();
    return p ? p->get_global_transform() * get_transform() : get_transform();
}

namespace {
CanvasItem::MousePositionHook g_mouse_position_hook = nullptr;
}

void CanvasItem::set_mouse_position_hook(MousePositionHook hook) { g_mouse_position_hook = hook; }

Vector2 CanvasItem::get_global_mouse_position() const {
    // Until a hook is installed, the position is a default Vector2. ViewService installs one in
    // its constructor.
    return g_mouse_position_hook ? g_mouse_position_hook(this) : Vector2{};
}

MIR_REGISTER_ENGINE(CanvasItem, "CanvasItem") {
    // Bound through set_visible, so a change made by name emits "visibility_changed" too.
    c.property(
        "visible", &CanvasItem::is_visible, [](CanvasItem& n, const Value& v) { n.set_visible(v.as_bool()); },
        Value::Type::Bool);
    c.property("modulate", &CanvasItem::modulate);
    c.property("self_modulate", &CanvasItem::self_modulate);
    c.property("z_index", &CanvasItem::z_index);
    c.property("z_as_relative", &CanvasItem::z_as_relative);
    c.property("show_behind_parent", &CanvasItem::show_behind_parent);
    c.property("light_mask", &CanvasItem::light_mask);
    c.property("blend_mode", &CanvasItem::blend_mode);
    c.method("show", &CanvasItem::show);
    c.method("hide", &CanvasItem::hide);
    c.method("is_visible", &CanvasItem::is_visible);
    c.method("set_visible", &CanvasItem::set_visible);
    c.method("update", &CanvasItem::update);
    c.signal("visibility_changed");
}

double Node2D::get_rotation_degrees() const { return get_rotation() * 180.0 / M_PI; }
void Node2D::set_rotation_degrees(double d) { set_rotation(d * M_PI / 180.0); }

void Node2D::set_global_transform(const Transform2D& t) {
    const CanvasItem* p = parent_item();
    // Solves parent * local = t for the local transform, so the item lands on t whatever its
    // parent's transform is.
    set_transform(p ? p->get_global_transform().affine_inverse() * t : t);
}

void Node2D::set_transform(const Transform2D& t) {
    position_ = t.origin;
    rotation_ = t.rotation();
    scale_ = t.scale();
    // The position, rotation and scale just stored are the source; this marks the local matrix
    // built from them as out of date.
    local_valid_ = false;
    // A mirrored basis reads as a negative y scale with the rotation of x; keep it that way.
    global_transform_changed();
    // Called last, when the cached global transforms are already dropped, so an override that asks
    // for the global transform gets the new one.
    transform_changed();
}

void Node2D::set_global_position(Vector2 p) {
    const CanvasItem* par = parent_item();
    // Under an unrotated parent at (100, 0) with scale 2, asking for global (120, 0) stores the
    // local position (10, 0).
    set_position(par ? par->get_global_transform().affine_inverse().xform(p) : p);
}

void Node2D::set_global_rotation(double r) {
    const CanvasItem* par = parent_item();
    // Rotations add up along the chain: a parent at 90 degrees and a wanted 120 leave 30 for this
    // node.
    set_rotation(par ? r - par->get_global_transform().rotation() : r);
}

void Node2D::look_at(Vector2 p) { rotate(get_angle_to(p)); }

// to_local divides the scale out, which would bend the angle, so it is multiplied back in. For an
// unrotated, parentless node at the origin with scale (2, 1), the point (2, 2) is (1, 2) locally,
// about 63 degrees; scaled back it gives the true 45.
double Node2D::get_angle_to(Vector2 p) const { return (to_local(p) * get_scale()).angle(); }

MIR_REGISTER_ENGINE(Node2D, "Node2D") {
    c.property(
        "position", &Node2D::get_position, [](Node2D& n, const Value& v) { n.set_position(v.as_vector2()); },
        Value::Type::Vector2);
    c.property(
        "rotation", &Node2D::get_rotation, [](Node2D& n, const Value& v) { n.set_rotation(v.as_float()); },
        Value::Type::Float);
    // The angle is stored in radians and converted on each access: setting 90 here stores about
    // 1.571.
    c.property(
         "rotation_degrees", &Node2D::get_rotation_degrees,
         [](Node2D& n, const Value& v) { n.set_rotation_degrees(v.as_float()); }, Value::Type::Float)
        .derived();
    c.property(
        "scale", &Node2D::get_scale, [](Node2D& n, const Value& v) { n.set_scale(v.as_vector2()); },
        Value::Type::Vector2);
    c.property(
         "global_position", &Node2D::get_global_position,
         [](Node2D& n, const Value& v) { n.set_global_position(v.as_vector2()); }, Value::Type::Vector2)
        .derived();
    c.method("get_global_position", &Node2D::get_global_position);
    c.method("set_global_position", &Node2D::set_global_position);
    c.method("get_position", &Node2D::get_position);
    c.method("to_local", &Node2D::to_local);
    c.method("to_global", &Node2D::to_global);
}

}  // namespace mir
