// Input events as they travel from a device (or a test, or a replay file) to the input map,
// the nodes' input callbacks and the focused controls. The scene tree queues and dispatches
// them; the input module (engine/input) keeps the map that gives them their actions.
#pragma once

#include <string>

#include "engine/core/value.h"

namespace mir {

struct InputEvent;

// What an event does to one action, as the input map of the running tree reads it: the
// tree's `action_matcher` answers it (engine/input installs it with the tree's Input).
struct ActionMatch {
    bool is_action = false;  // the event is one of the action's inputs (a centred stick too)
    bool matched = false;    // at least one binding of the action matched
    bool pressed = false;    // one of those bindings is held by the event
};

struct InputEvent {
    enum class Kind { Key, JoyButton, JoyAxis, MouseButton, MouseMotion, Touch, ScreenDrag, Action };
    Kind kind = Kind::Key;
    bool pressed = false;
    bool echo = false;
    int code = 0;           // key: our stable key code (key_codes.h); joy: button or axis index; mouse: button
    int device = 0;         // pad or touch finger index
    double axis_value = 0;  // JoyAxis: -1..1
    Vector2 position;       // mouse / touch, in viewport pixels
    Vector2 relative;       // drag / motion
    std::string action;     // Action events
    double strength = 1.0;  // Action events

    // Set when a callback or control consumed the event; later stages skip it.
    mutable bool handled = false;

    // Through the input map of SceneTree::current(); with no running tree (or a tree without
    // an Input) only action events answer, by name.
    bool is_action(const std::string& name) const;
    bool is_action_pressed(const std::string& name) const;  // pressed, not an echo
    bool is_action_released(const std::string& name) const;
    bool is_touch_like() const {
        return kind == Kind::Touch || kind == Kind::ScreenDrag || kind == Kind::MouseButton ||
               kind == Kind::MouseMotion;
    }

    static InputEvent key(int code, bool pressed) {
        InputEvent e;
        e.kind = Kind::Key;
        e.code = code;
        e.pressed = pressed;
        return e;
    }
    static InputEvent joy_button(int button, bool pressed, int device = 0) {
        InputEvent e;
        e.kind = Kind::JoyButton;
        e.code = button;
        e.pressed = pressed;
        e.device = device;
        return e;
    }
    static InputEvent joy_axis(int axis, double value, int device = 0) {
        InputEvent e;
        e.kind = Kind::JoyAxis;
        e.code = axis;
        e.axis_value = value;
        e.device = device;
        e.pressed = value != 0;
        return e;
    }
    static InputEvent action_event(const std::string& a, bool pressed, double strength = 1.0) {
        InputEvent e;
        e.kind = Kind::Action;
        e.action = a;
        e.pressed = pressed;
        e.strength = pressed ? strength : 0.0;
        return e;
    }
    static InputEvent touch(int finger, Vector2 pos, bool pressed) {
        InputEvent e;
        e.kind = Kind::Touch;
        e.device = finger;
        e.position = pos;
        e.pressed = pressed;
        return e;
    }
    static InputEvent drag(int finger, Vector2 pos, Vector2 rel) {
        InputEvent e;
        e.kind = Kind::ScreenDrag;
        e.device = finger;
        e.position = pos;
        e.relative = rel;
        e.pressed = true;
        return e;
    }
    static InputEvent mouse_button(int button, Vector2 pos, bool pressed) {
        InputEvent e;
        e.kind = Kind::MouseButton;
        e.code = button;
        e.position = pos;
        e.pressed = pressed;
        return e;
    }
    static InputEvent mouse_motion(Vector2 pos, Vector2 rel) {
        InputEvent e;
        e.kind = Kind::MouseMotion;
        e.position = pos;
        e.relative = rel;
        return e;
    }
};

}  // namespace mir
