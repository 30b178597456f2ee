/*
 * Tracks whether a rectangle is on screen and, in the enabler, switches the processing of a
 * subtree to match. Entering the tree registers the node with ViewService, which calls
 * set_on_screen when the state changes and after_check once the check is done. The enabler records
 * each node's processing flags before clearing them, and resume writes them back and empties the
 * record. While it is suspended, after_check repeats the walk to catch nodes added since.
 */
#include "engine/render/visibility_notifier.h"

#include <algorithm>

#include "engine/render/value_util.h"
#include "engine/render/view.h"

namespace mir {

// ---- VisibilityNotifier2D -------------------------------------------------------------------

const CanvasLayer* VisibilityNotifier2D::layer() const {
    // Outside the tree the layer is looked up afresh and not kept, since ancestors can then change
    // without enter_tree clearing the cache.
    if (!is_inside_tree()) return canvas_layer_of(this);
    if (!layer_known_) {
        layer_ = canvas_layer_of(this);
        layer_known_ = true;
    }
    return layer_;
}

Rect2 VisibilityNotifier2D::screen_rect() const {
    Transform2D t = layer_to_screen(layer(), this) * get_global_transform();
    // All four corners are needed once the node is rotated. The default 20 x 20 box turned by 45
    // degrees spans about 28.3 x 28.3, while the two opposite corners alone would give a box of no
    // width.
    Vector2 c[4] = {rect.position, {rect.end().x, rect.position.y}, rect.end(), {rect.position.x, rect.end().y}};
    Vector2 lo = t.xform(c[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vector2 p = t.xform(c[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

void VisibilityNotifier2D::enter_tree() {
    // The kept layer belongs to the previous place in the tree and may no longer exist, so it is
    // forgotten before the first check.
    layer_known_ = false;
    get_tree()->service<ViewService>().add_notifier(this);
}

void VisibilityNotifier2D::exit_tree() {
    get_tree()->service<ViewService>().remove_notifier(this);
    on_screen_ = false;
}

void VisibilityNotifier2D::set_on_screen(bool on) {
    // The flag is stored before emitting, so a listener that calls is_on_screen reads the new
    // state.
    on_screen_ = on;
    emit_signal(on ? "screen_entered" : "screen_exited");
    // A listener of the first signal may have taken the node out of the tree, and the next line
    // needs the tree.
    if (!is_inside_tree()) return;
    emit_signal(on ? "viewport_entered" : "viewport_exited", {Value(&get_tree()->service<ViewService>().viewport())});
}

MIR_REGISTER_ENGINE(VisibilityNotifier2D, "VisibilityNotifier2D") {
    c.property(
        "rect", [](const VisibilityNotifier2D& n) { return rect_to_value(n.rect); },
        [](VisibilityNotifier2D& n, const Value& v) { n.rect = rect_from_value(v); }, Value::Type::Array);
    c.method("is_on_screen", &VisibilityNotifier2D::is_on_screen);
    c.method_raw("set_rect", [](VisibilityNotifier2D& n, const Args& a) {
        if (!a.empty()) n.rect = rect_from_value(a[0]);
        return Value();
    });
    c.method_raw("get_rect", [](VisibilityNotifier2D& n, const Args&) { return rect_to_value(n.rect); });
    c.signal("screen_entered");
    c.signal("screen_exited");
    c.signal("viewport_entered");
    c.signal("viewport_exited");
}

// ---- VisibilityEnabler2D --------------------------------------------------------------------

void VisibilityEnabler2D::ready() {
    if (!on_screen_) suspend();
}

void VisibilityEnabler2D::set_on_screen(bool on) {
    // Processing is switched before the base class emits, so listeners of "screen_entered" find
    // the subtree already restored.
    if (on) resume();
    else suspend();
    VisibilityNotifier2D::set_on_screen(on);
}

void VisibilityEnabler2D::suspend_node(Node* n, bool process, bool physics, bool internal) {
    // A second record would hold flags already cleared: a node saved with process true would be
    // saved again as false, and resume, applying records in order, would leave it off.
    if (saved_set_.count(n)) return;
    saved_.push_back({NodeRef(n), n->is_processing(), n->is_physics_processing(), n->is_processing_internal()});
    saved_set_.insert(n);
    if (process) n->set_process(false);
    if (physics) n->set_physics_process(false);
    if (internal) n->set_process_internal(false);
}

void VisibilityEnabler2D::suspend() {
    suspended_ = true;
    if (Node* p = get_parent(); p && (process_parent || physics_process_parent))
        suspend_node(p, process_parent, physics_process_parent, false);
    // The walk starts at the children, so the enabler's own flags stay as they are. It also
    // descends through nodes already recorded, which is how new children deeper down are found.
    std::vector<Node*> stack(get_children());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        suspend_node(n, true, true, true);
        for (Node* c : n->get_children()) stack.push_back(c);
    }
}

void VisibilityEnabler2D::resume() {
    suspended_ = false;
    for (auto& s : saved_) {
        Node* n = s.node.get();
        if (!n) continue;
        n->set_process(s.process);
        n->set_physics_process(s.physics);
        n->set_process_internal(s.internal);
    }
    saved_.clear();
    saved_set_.clear();
}

void VisibilityEnabler2D::after_check() {
    if (!suspended_) return;
    // Forget freed nodes (their addresses may be reused), then catch newcomers.
    saved_.erase(std::remove_if(saved_.begin(), saved_.end(), [](const Saved& s) { return !s.node; }), saved_.end());
    saved_set_.clear();
    for (auto& s : saved_) saved_set_.insert(s.node.get());
    suspend();
}

MIR_REGISTER_ENGINE(VisibilityEnabler2D, "VisibilityEnabler2D") {
    c.property("process_parent", &VisibilityEnabler2D::process_parent);
    c.property("physics_process_parent", &VisibilityEnabler2D::physics_process_parent);
    c.method("is_suspended", &VisibilityEnabler2D::is_suspended);
}

}  // namespace mir
