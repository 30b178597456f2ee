/*
 * Keeps the tree's view in step with the current camera and converts between canvas, layer and
 * screen coordinates. A draw tick refreshes the view first and then checks the notifiers, because
 * their screen rectangles are computed from the transform just stored. Pointer events store only a
 * screen position; mouse_in_canvas converts it on request, so the result follows a camera that
 * moves under a resting pointer.
 */
#include "engine/render/view.h"

#include <algorithm>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/visibility_notifier.h"

namespace mir {

// ---- ViewService ----------------------------------------------------------------------------

ViewService::ViewService() {
    order = -100;
    // The hook is a plain function that looks the service up on each call, so it keeps no pointer
    // to this instance.
    CanvasItem::set_mouse_position_hook(&mouse_in_canvas);
}

void ViewService::set_window_size(Vector2 px) {
    if (px == viewport_.window_size) return;
    viewport_.window_size = px;
    viewport_.emit_signal("size_changed");
}

// Only cameras are made current, and a freed one reads null.
Camera2D* ViewService::current_camera() const { return static_cast<Camera2D*>(current_.get()); }

void ViewService::camera_make_current(Camera2D* cam) {
    if (!cam) return;
    Camera2D* old = current_camera();
    // Making the current camera current again skips this step, but still sets its flag and
    // refreshes the view.
    if (old && old != cam) old->set_current_flag(false);
    current_ = NodeRef(cam);
    cam->set_current_flag(true);
    refresh_view();
}

void ViewService::camera_release(Camera2D* cam) {
    // A camera that has already been replaced must not reset the view: if B took over from A,
    // releasing A changes nothing.
    if (!cam || current_camera() != cam) return;
    current_ = NodeRef();
    refresh_view();
}

void ViewService::refresh_view() {
    // Without a tree there is no view to write. The chosen camera stays in current_, so a later
    // refresh picks it up.
    if (!tree) return;
    ViewInfo& v = tree->view();
    v.viewport_size = size();
    Camera2D* cam = current_camera();
    if (cam && cam->is_inside_tree()) {
        cam->update_view(false, 0);
        v.canvas_transform = cam->get_view_transform();
        v.camera_center = cam->get_camera_screen_center();
        v.zoom = cam->zoom;
    } else {
        // With no usable camera the world is shown unmoved: world (0, 0) is the top-left corner
        // and the centre is (320, 180).
        v.canvas_transform = Transform2D();
        v.camera_center = size() * 0.5;
        v.zoom = {1, 1};
    }
}

void ViewService::add_notifier(VisibilityNotifier2D* n) {
    NodeRef r(n);
    // Adding a notifier twice keeps one entry, so it is checked once per pass.
    if (std::find(notifiers_.begin(), notifiers_.end(), r) == notifiers_.end()) notifiers_.push_back(r);
}

void ViewService::remove_notifier(VisibilityNotifier2D* n) {
    notifiers_.erase(
        std::remove_if(notifiers_.begin(), notifiers_.end(), [n](const NodeRef& r) { return !r || r.get() == n; }),
        notifiers_.end());
}

void ViewService::update_notifiers() {
    const Rect2 screen{{0, 0}, size()};
    auto list = notifiers_;  // listeners may add or remove notifiers
    // Walking the copy means that a notifier added by a listener gets its first check on the next
    // pass.
    for (auto& r : list) {
        // Only notifiers are listed, and a freed one reads null.
        auto* n = static_cast<VisibilityNotifier2D*>(r.get());
        if (!n || !n->is_inside_tree()) continue;
        bool on = n->screen_rect().intersects(screen);
        if (on != n->on_screen_) n->set_on_screen(on);
        // The reference is tested again because set_on_screen emits signals, and a listener may
        // have freed the node.
        if (r) n->after_check();
    }
    notifiers_.erase(std::remove_if(notifiers_.begin(), notifiers_.end(), [](const NodeRef& r) { return !r; }),
                     notifiers_.end());
}

void ViewService::on_draw() {
    refresh_view();
    update_notifiers();
}

void ViewService::on_ui_input(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::MouseButton || e.kind == InputEvent::Kind::MouseMotion ||
        e.kind == InputEvent::Kind::Touch || e.kind == InputEvent::Kind::ScreenDrag)
        viewport_.mouse_position = e.position;
}

// ---- conversions ----------------------------------------------------------------------------

ViewService* view_service_of(const Node* n) {
    // A null node, or one outside a tree, falls back to the running tree.
    SceneTree* t = n && n->get_tree() ? n->get_tree() : SceneTree::current();
    return t ? &t->service<ViewService>() : nullptr;
}

CanvasLayer* canvas_layer_of(const Node* n) {
    // A canvas item is never a layer: only the plain nodes of the chain need the cast.
    for (Node* p = n ? n->get_parent() : nullptr; p; p = p->get_parent())
        if (!p->has_kind(Node::KIND_CANVAS_ITEM))
            if (auto* l = dynamic_cast<CanvasLayer*>(p)) return l;
    return nullptr;
}

Transform2D canvas_to_screen(const Node* n) { return layer_to_screen(canvas_layer_of(n), n); }

Transform2D layer_to_screen(const CanvasLayer* layer, const Node* n) {
    // A layer's transform takes the place of the camera view; it is not combined with it here.
    // CanvasLayer::screen_transform adds the view when the layer follows the viewport.
    if (layer) return layer->screen_transform();
    SceneTree* t = n && n->get_tree() ? n->get_tree() : SceneTree::current();
    return t ? t->view().canvas_transform : Transform2D();
}

// The right-hand factor applies first: item space to canvas, then canvas to screen.
Transform2D item_to_screen(const CanvasItem* item) { return canvas_to_screen(item) * item->get_global_transform(); }

// With a view that only shifts by (-100, 0), world (150, 40) appears at screen (50, 40), and
// screen_to_world takes it back.
Vector2 world_to_screen(const SceneTree& tree, Vector2 world) { return tree.view().canvas_transform.xform(world); }

Vector2 screen_to_world(const SceneTree& tree, Vector2 screen) {
    return tree.view().canvas_transform.affine_inverse().xform(screen);
}

Vector2 mouse_in_canvas(const CanvasItem* item) {
    ViewService* vs = view_service_of(item);
    if (!vs) return {};
    return canvas_to_screen(item).affine_inverse().xform(vs->viewport().mouse_position);
}

// ---- CanvasLayer ----------------------------------------------------------------------------

Transform2D CanvasLayer::screen_transform() const {
    Transform2D t = get_transform();
    // The camera view is applied first and the layer's own transform on top of it.
    if (follow_viewport_enable && get_tree()) t = t * get_tree()->view().canvas_transform;
    return t;
}

MIR_REGISTER_ENGINE(Viewport, "Viewport") {
    c.method("get_size", &Viewport::get_size);
    c.method("get_mouse_position", &Viewport::get_mouse_position);
    c.signal("size_changed");
}

MIR_REGISTER_ENGINE(CanvasLayer, "CanvasLayer") {
    c.property("layer", &CanvasLayer::layer);
    c.property("offset", &CanvasLayer::offset);
    c.property("rotation", &CanvasLayer::rotation);
    c.property("scale", &CanvasLayer::scale);
    c.property("follow_viewport_enable", &CanvasLayer::follow_viewport_enable);
    c.property("visible", &CanvasLayer::visible);
    c.method("show", &CanvasLayer::show);
    c.method("hide", &CanvasLayer::hide);
}

}  // namespace mir
