/*
 * Turns touches and mouse presses on a screen area into an input action plus "pressed" and
 * "released" signals. One pointer holds the button at a time: finger_ keeps its id, negative when
 * free, and later pointers are ignored until it lets go. Events arrive in input, which calls press
 * and release; these send the action through the SceneTree. A per-frame check and a tree_exiting
 * handler end holds whose lift event never arrives.
 */
#include "engine/ui/touch_screen_button.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/view.h"

namespace mir {

namespace {
// A CanvasLayer's own visible flag is checked separately, on every ancestor layer, since a hidden
// layer must also stop the button from being pressed.
bool shown(const CanvasItem* n) {
    if (!n->is_visible_in_tree()) return false;
    for (Node* p = n->get_parent(); p; p = p->get_parent())
        if (auto* l = dynamic_cast<CanvasLayer*>(p); l && !l->visible) return false;
    return true;
}
}  // namespace

TouchScreenButton::TouchScreenButton() { init(); }
TouchScreenButton::TouchScreenButton(std::string name) : Node2D(std::move(name)) { init(); }

void TouchScreenButton::init() {
    // Needed for internal_process, which ends a hold when the lift was missed.
    set_process_internal(true);
    // Leaving the tree while held lets go of the action (no signal: the button is going away).
    connect("tree_exiting", Callable([this](const Args&) {
                if (finger_ >= 0) release(true);
                mouse_down_ = false;
            }));
}

void TouchScreenButton::set_action(const std::string& a) { action = a; }

Rect2 TouchScreenButton::area() const {
    // A shape with both sides positive replaces the texture's bounds. A 40 x 0 shape_rect is
    // ignored and the normal texture's size, placed at the origin, is used.
    if (shape_rect.size.x > 0 && shape_rect.size.y > 0) return shape_rect;
    if (texture_normal) return {{0, 0}, texture_normal.tex->size()};
    return {};
}

bool TouchScreenButton::inside(Vector2 screen) const {
    Transform2D t = item_to_screen(this);
    // A flattened button, such as one scaled to (0, 1), has determinant 0 and no inverse to map
    // the point back with, so nothing hits it.
    if (std::abs(t.determinant()) < 1e-12) return false;
    return area().has_point(t.affine_inverse().xform(screen));
}

void TouchScreenButton::send_action(bool pressed) {
    SceneTree* t = get_tree();
    // With no action set, nothing is sent, yet press and release still emit their signals.
    if (!t || held_action_.empty()) return;
    Input* in = t->find_service<Input>();
    if (!in || !in->map().has_action(held_action_)) {
        // Logged once per button, since a wrong name would otherwise repeat on each press and
        // release.
        if (!warned_) log_error("TouchScreenButton '" + get_name() + "': unknown action '" + held_action_ + "'");
        warned_ = true;
        return;
    }
    InputEvent ev = InputEvent::action_event(held_action_, pressed);
    // Inside a dispatch the action takes effect now (this tick); otherwise at the next tick.
    if (t->current_event() && is_inside_tree()) t->dispatch_event(ev);
    else t->push_event(ev);
}

void TouchScreenButton::press(int finger) {
    finger_ = finger;
    // The name is copied so the release matches the press: if "jump" is held and action then
    // becomes "fire", letting go still releases "jump".
    held_action_ = action;
    // Sending the action can run handlers that free this button, so the signal is emitted only if
    // the reference still holds.
    NodeRef self(this);
    send_action(true);
    if (self) emit_signal("pressed");
}

void TouchScreenButton::release(bool exiting) {
    // Cleared before the action goes out, so handlers that run during the dispatch already see the
    // button as free.
    finger_ = -1;
    if (exiting) {
        // On exit the release is queued rather than dispatched, so no handlers run from here while
        // the node is leaving the tree.
        if (SceneTree* t = get_tree(); t && !held_action_.empty())
            if (Input* in = t->find_service<Input>(); in && in->map().has_action(held_action_))
                t->push_event(InputEvent::action_event(held_action_, false));
        held_action_.clear();
        return;
    }
    NodeRef self(this);
    send_action(false);
    held_action_.clear();
    if (self) emit_signal("released");
}

void TouchScreenButton::input(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::Touch:
            if (e.pressed) {
                // A touch that starts outside is not remembered; with passby_press, a later drag
                // onto the button can still press it.
                if (finger_ < 0 && shown(this) && inside(e.position)) press(e.device);
            } else if (finger_ == e.device) {
                release(false);
            }
            break;
        case K::ScreenDrag:
            // Without passby_press, sliding off does not release: the hold lasts until the finger
            // lifts.
            if (!passby_press) break;
            if (finger_ < 0 && shown(this) && inside(e.position)) press(e.device);
            else if (finger_ == e.device && !inside(e.position)) release(false);
            break;
        case K::MouseButton:
            if (e.code != 1) break;
            // Recorded even when the press lands elsewhere, so that with passby_press a drag begun
            // outside can press the button on entering it.
            mouse_down_ = e.pressed;
            if (e.pressed) {
                if (finger_ < 0 && shown(this) && inside(e.position)) press(kMouseFinger);
            } else if (finger_ == kMouseFinger) {
                release(false);
            }
            break;
        case K::MouseMotion:
            if (!passby_press || !mouse_down_) break;
            if (finger_ < 0 && shown(this) && inside(e.position)) press(kMouseFinger);
            else if (finger_ == kMouseFinger && !inside(e.position)) release(false);
            break;
        default: break;
    }
}

void TouchScreenButton::internal_process(double) {
    if (finger_ < 0) return;
    // Hidden while held, or the lift was missed (the button was paused): let go.
    bool lifted = false;
    // Polls the current pointer state instead of waiting for an event. Without an Input service,
    // lifted stays false and only hiding the button ends the hold here.
    if (SceneTree* t = get_tree())
        if (Input* in = t->find_service<Input>())
            lifted = finger_ == kMouseFinger ? !in->is_mouse_button_pressed(1) : !in->is_touch_pressed(finger_);
    if (lifted || !shown(this)) release(false);
}

void TouchScreenButton::draw(Canvas& c) {
    // Falls back to the normal texture while held if no pressed one is set.
    const TextureSlot& slot = is_pressed() && texture_pressed ? texture_pressed : texture_normal;
    if (slot) c.draw_texture(*slot.tex, {0, 0});
}

MIR_REGISTER_ENGINE(TouchScreenButton, "TouchScreenButton") {
    // Scenes read and write the texture as its path; the slot's set takes the new one.
    c.property(
        "texture_normal", [](const TouchScreenButton& b) { return b.texture_normal.path; },
        [](TouchScreenButton& b, const Value& v) { b.texture_normal.set(v.as_string()); }, Value::Type::String);
    c.property(
        "texture_pressed", [](const TouchScreenButton& b) { return b.texture_pressed.path; },
        [](TouchScreenButton& b, const Value& v) { b.texture_pressed.set(v.as_string()); }, Value::Type::String);
    c.property(
        "shape_rect", [](const TouchScreenButton& b) { return rect_to_value(b.shape_rect); },
        [](TouchScreenButton& b, const Value& v) { b.shape_rect = rect_from_value(v); }, Value::Type::Array);
    c.property("action", &TouchScreenButton::action);
    c.property("passby_press", &TouchScreenButton::passby_press);
    c.property("visibility_mode", &TouchScreenButton::visibility_mode);
    c.method("is_pressed", &TouchScreenButton::is_pressed);
    c.method("get_action", &TouchScreenButton::get_action);
    c.method("set_action", &TouchScreenButton::set_action);
    c.signal("pressed");
    c.signal("released");
}

}  // namespace mir
