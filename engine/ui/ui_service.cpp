/*
 * Routes input events to controls, keeps track of focus, hover and pointer capture, and runs the
 * layout pass. A pointer event first lays the tree out, then hit-tests the draw list from the top,
 * and goes through deliver() to the capturing control or the one under the pointer. Other events
 * go to the focus owner, and only when it leaves them alone are they tested as focus moves.
 * Signals and gui_input run handlers that may free nodes or change this state, so references are
 * read again after such calls.
 */
#include "engine/ui/ui_service.h"

#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/ui/control.h"

namespace mir {

namespace {

// Adds a node before its children, the order layout_controls() depends on. Nodes that are not
// controls are walked through too, so a control below a plain node is still found.
void collect_controls(Node* n, std::vector<NodeRef>& out) {
    if (n->has_kind(Node::KIND_CONTROL)) out.emplace_back(n);
    for (size_t i = 0; i < n->get_child_count(); ++i) collect_controls(n->get_child(i), out);
}

// Lays out `controls` (tree order), skipping any freed or taken out of the tree meanwhile.
void layout_controls(const std::vector<NodeRef>& controls) {
    // Parents come before children in tree order, so each container sorts with its final size.
    for (size_t i = 0; i < controls.size(); ++i)
        if (Node* n = controls[i].get(); n && n->is_inside_tree()) static_cast<Control*>(n)->layout_children();
    // A second pass, so whatever notify_layout() sets off finds all the listed controls already
    // placed. The references are tested again because the first pass may have removed some.
    for (size_t i = 0; i < controls.size(); ++i)
        if (Node* n = controls[i].get(); n && n->is_inside_tree()) static_cast<Control*>(n)->notify_layout();
}

// Lays out before every drawn frame too (screenshots drawn outside the tick).
void layout_before_draw(SceneTree& t) {
    if (auto* ui = t.find_service<UiService>()) ui->layout();
}
// The comma expression lets a namespace-scope initialiser make the registration call; the bool has
// no other use.
const bool g_hook = (Renderer::add_before_draw_hook(&layout_before_draw), true);

// On false `out` is left as it was, so in deliver() the event copy keeps its screen position.
bool screen_to_local(const Control* c, Vector2 screen, Vector2& out) {
    Transform2D t = item_to_screen(c);
    if (std::abs(t.determinant()) < 1e-12) return false;  // scaled to nothing: no area
    out = t.affine_inverse().xform(screen);
    return true;
}

// Code 1 gives 2 and code 2 gives 4. Codes outside 0..30 share bit 30, which keeps the shift
// within an int.
int button_bit(int code) { return code >= 0 && code < 31 ? 1 << code : 1 << 30; }

}  // namespace

// ---- action tests on events -----------------------------------------------------------------

namespace {
// A null node, or one outside a tree, falls back to the current tree. The result is null when that
// tree has no Input service, and both tests below then read false.
const InputMap* map_of(const Node* n) {
    SceneTree* t = n && n->get_tree() ? n->get_tree() : SceneTree::current();
    Input* in = t ? t->find_service<Input>() : nullptr;
    return in ? &in->map() : nullptr;
}
}  // namespace

// Action events carry their own name and are compared without the input map. For the others one
// pressed match is enough.
bool ui_event_pressed(const Node* n, const InputEvent& e, const std::string& action) {
    if (e.echo) return false;
    if (e.kind == InputEvent::Kind::Action) return e.action == action && e.pressed;
    const InputMap* m = map_of(n);
    if (!m || !m->has_action(action)) return false;
    for (auto& match : m->match_event(e, action))
        if (match.pressed) return true;
    return false;
}

// Stricter than the pressed test: all matches must read released, and one still pressed gives
// false. The empty check matters, since an unrelated event would otherwise fall through the loop
// and count as a release.
bool ui_event_released(const Node* n, const InputEvent& e, const std::string& action) {
    if (e.kind == InputEvent::Kind::Action) return e.action == action && !e.pressed;
    const InputMap* m = map_of(n);
    if (!m || !m->has_action(action)) return false;
    auto matches = m->match_event(e, action);
    if (matches.empty()) return false;
    for (auto& match : matches)
        if (match.pressed) return false;
    return true;
}

// ---- UiService ------------------------------------------------------------------------------

UiService* UiService::of(const Node* n) {
    SceneTree* t = n ? n->get_tree() : nullptr;
    return t ? &t->service<UiService>() : nullptr;
}

Control* UiService::focus_owner() const { return focus_.as<Control>(); }
Control* UiService::hovered() const { return hover_.as<Control>(); }
Control* UiService::pointer_capture() const { return capture_.as<Control>(); }

// `focus_` changes before any callback, so handlers already see the new owner. Both controls are
// held by reference because either may be freed on the way.
void UiService::set_focus(Control* c) {
    Control* old = focus_owner();
    if (old == c) return;
    focus_ = c ? NodeRef(c) : NodeRef();
    NodeRef old_ref(old), new_ref(c);
    if (old) {
        old->focus_changed(false);
        if (auto* o = old_ref.as<Control>()) o->emit_signal("focus_exited");
    }
    // When a handler of the old owner has moved the focus elsewhere, the entering half for `c` is
    // dropped.
    if (auto* n = new_ref.as<Control>(); n && focus_owner() == n) {
        n->focus_changed(true);
        if (auto* n2 = new_ref.as<Control>()) n2->emit_signal("focus_entered");
    }
}

void UiService::set_hover(Control* c) {
    Control* old = hovered();
    if (old == c) return;
    hover_ = c ? NodeRef(c) : NodeRef();
    if (old) old->emit_signal("mouse_exited");
    // This comparison also covers `c` being freed by the "mouse_exited" handler: the hover
    // reference then no longer yields it.
    if (c && hovered() == c) c->emit_signal("mouse_entered");
}

Control* UiService::control_at(Vector2 screen) const {
    if (!tree) return nullptr;
    // The list is collected anew on each call, so a repeated hit test sees what handlers have
    // changed. Later items are drawn on top, hence the walk from the back.
    std::vector<DrawItem> list = collect_draw_list(*tree);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto* c = it->item->has_kind(Node::KIND_CONTROL) ? static_cast<Control*>(it->item) : nullptr;
        if (!c || c->mouse_filter == MouseFilter::Ignore || !c->can_process()) continue;
        Vector2 local;
        if (screen_to_local(c, screen, local) && c->has_point(local)) return c;
    }
    return nullptr;
}

void UiService::layout() {
    if (!tree) return;
    if (laying_out_) {  // asked again from inside a layout: the kept list is in use
        std::vector<NodeRef> own;
        collect_controls(tree->root(), own);
        layout_controls(own);
        return;
    }
    // The kept list is rebuilt only when the tree's order generation differs from the one it was
    // collected at.
    if (!controls_valid_ || controls_generation_ != tree->control_order_generation()) {
        controls_.clear();
        collect_controls(tree->root(), controls_);
        controls_generation_ = tree->control_order_generation();
        controls_valid_ = true;
    }
    // Handlers run by the pass may call layout() again. Without this mark that call could clear
    // `controls_` while layout_controls() is still going through it.
    laying_out_ = true;
    layout_controls(controls_);
    laying_out_ = false;
}

// References are dropped without emitting focus or hover signals. The button mask goes with the
// capture, since it only describes buttons held on that control.
void UiService::on_node_exiting(Node* n) {
    if (focus_.get() == n) focus_ = NodeRef();
    if (hover_.get() == n) hover_ = NodeRef();
    if (capture_.get() == n) {
        capture_ = NodeRef();
        buttons_ = 0;
    }
}

bool UiService::deliver(Control* c, const InputEvent& e, bool pointer, Vector2 screen_pos, bool propagate) {
    NodeRef keep(c);
    while (c) {
        if (c->mouse_filter != MouseFilter::Ignore || !pointer) {
            if (c->can_process()) {
                // Each control on the way up gets its own copy, with the position worked out
                // afresh from the screen point in its own coordinates.
                InputEvent local = e;
                local.handled = false;
                if (pointer) {
                    Vector2 p;
                    if (screen_to_local(c, screen_pos, p)) local.position = p;
                }
                // A handler may cause another delivery. Saving and restoring the flag keeps the
                // inner event's acceptance from counting for the outer one.
                bool was = accepted_;
                accepted_ = false;
                NodeRef self(c);
                c->gui_input(local);
                bool took = accepted_ || e.handled;
                accepted_ = was;
                if (took) {
                    e.handled = true;
                    return true;
                }
                // The control was freed by its own handler, so its parent can't be asked for and
                // the walk ends.
                if (!self) return false;
            }
            if (c->mouse_filter == MouseFilter::Stop) break;
        }
        if (!propagate) break;
        c = c->get_parent_control();
    }
    return false;
}

void UiService::on_ui_input(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::MouseButton: pointer_event(e, e.position, true, e.pressed, e.code); break;
        case K::MouseMotion: pointer_event(e, e.position, false, false, 0); break;
        // The first finger stands for the mouse's left button.
        case K::Touch:
            // Passed on as button 1, so a tap can take the focus as a left click does. Other
            // fingers reach no control.
            if (e.device == 0) pointer_event(e, e.position, true, e.pressed, 1);
            break;
        case K::ScreenDrag:
            if (e.device == 0) pointer_event(e, e.position, false, false, 0);
            break;
        default: key_event(e); break;
    }
}

void UiService::pointer_event(const InputEvent& e, Vector2 pos, bool is_button, bool pressed, int button) {
    // Must come before the hit test, which would otherwise use places and sizes from before the
    // latest changes.
    layout();
    Control* cap = pointer_capture();
    Control* under = control_at(pos);
    if (!is_button) {
        set_hover(under);
        // Hover handlers may have ended or changed the capture, so it is read again.
        cap = pointer_capture();
        Control* target = cap ? cap : under;
        if (target) {
            deliver(target, e, true, pos, cap == nullptr);
            e.handled = true;
        }
        return;
    }
    if (pressed) {
        if (cap) {  // another button while one is held: the holder gets it
            // Left then right button: the mask goes from 2 to 6. Releasing left leaves 4 and the
            // capture stays; releasing right gives 0 and ends it.
            buttons_ |= button_bit(button);
            deliver(cap, e, true, pos, false);
            e.handled = true;
            return;
        }
        set_hover(under);
        // If the hover handlers changed what is hovered, the earlier hit may be stale, so the
        // point is tested again.
        under = hovered() == under ? under : control_at(pos);
        if (!under) return;
        NodeRef target(under);
        // Set before the focus grab and the delivery, so handlers already see the capture. It
        // stays with the control under the pointer even when a parent accepts the press.
        capture_ = target;
        buttons_ = button_bit(button);
        if (button == 1 && under->focus_mode != FocusMode::None && !under->has_focus()) under->grab_focus();
        if (auto* t = target.as<Control>()) deliver(t, e, true, pos, true);
        e.handled = true;
        return;
    }
    // Release.
    if (cap) {
        buttons_ &= ~button_bit(button);
        // Cleared before the delivery: during the last release pointer_capture() is already null,
        // while `cap` still names the receiver.
        if (buttons_ == 0) capture_ = NodeRef();
        deliver(cap, e, true, pos, false);
        e.handled = true;
    } else if (under) {
        // No control holds the pointer, for example because the holder left the tree, so the
        // release goes by position and may walk up the parents.
        deliver(under, e, true, pos, true);
        e.handled = true;
    }
}

void UiService::key_event(const InputEvent& e) {
    Control* f = focus_owner();
    // The event that finds the owner hidden only clears the focus; it is neither delivered nor
    // marked handled.
    if (f && !f->is_shown_on_screen()) {
        set_focus(nullptr);
        return;
    }
    if (!f || !f->can_process()) return;
    NodeRef keep(f);
    if (deliver(f, e, false, {}, false)) return;
    f = keep.as<Control>();
    if (!f || e.handled) return;

    // A stick held past its dead zone sends many axis events: only the first one moves.
    auto pressed = [&](const char* action) {
        // Axis events reading pressed, pressed, released for one action return true, false, false
        // and leave the mark cleared, so the next push moves again.
        bool p = ui_event_pressed(f, e, action);
        if (e.kind == InputEvent::Kind::JoyAxis) {
            bool& held = axis_held_[action];
            bool rel = ui_event_released(f, e, action);
            if (rel) held = false;
            if (!p) return false;
            if (held) return false;
            held = true;
        }
        return p;
    };
    Control* next = nullptr;
    bool moved = false;
    layout();  // neighbours are found by where things are now
    // Layout runs handlers too, so the focused control may be gone by now.
    f = keep.as<Control>();
    if (!f) return;
    // The first action that matches ends the chain. `moved` is set even when no neighbour was
    // found, which tells a matched action from no match.
    if (pressed("ui_focus_next")) next = f->find_next_valid_focus(), moved = true;
    else if (pressed("ui_focus_prev")) next = f->find_prev_valid_focus(), moved = true;
    else if (pressed("ui_up")) next = f->find_focus_neighbour(Side::Top), moved = true;
    else if (pressed("ui_down")) next = f->find_focus_neighbour(Side::Bottom), moved = true;
    else if (pressed("ui_left")) next = f->find_focus_neighbour(Side::Left), moved = true;
    else if (pressed("ui_right")) next = f->find_focus_neighbour(Side::Right), moved = true;
    // Releases through the axis clear the held marks of the other directions too.
    if (!moved && e.kind == InputEvent::Kind::JoyAxis)
        for (const char* a : {"ui_up", "ui_down", "ui_left", "ui_right"}) pressed(a);
    // With nowhere to go the event stays unhandled and can still reach other nodes.
    if (next) {
        next->grab_focus();
        e.handled = true;
    }
}

}  // namespace mir
