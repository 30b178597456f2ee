// TouchScreenButton: an on-screen button for fingers (the phone pads). It is a Node2D, not a
// control: it reads touches in its `input` callback, ahead of the controls, and lets every event
// go on to other nodes (several buttons can be held by several fingers at once).
//
// A finger put down inside its area presses it: "pressed" is emitted and, when `action` is set,
// that input action is pressed as if from a device; lifting that finger releases it ("released",
// action released). On the desktop a left mouse button counts as one more finger. With
// `passby_press` a finger sliding onto the button presses it and sliding off releases it;
// otherwise the button stays down until its finger lifts, wherever it goes.
//
// Area: `shape_rect` (local [x, y, w, h]) when it has a size, else the normal texture's rectangle
// (its top-left at the node's origin). Texture `texture_pressed` is drawn while held.
//
// A hidden button takes no new presses; a held button that is hidden, paused or leaves the tree
// lets go of its action (without "released" when it leaves the tree), so no action stays stuck.
// A press made while the tree dispatches an event (the usual case) reaches the input state at
// once, so the action reads "just pressed" in the same tick as the touch.
#pragma once

#include <string>

#include "engine/core/rect2.h"
#include "engine/render/value_util.h"
#include "engine/scene/node2d.h"

namespace mir {

class TouchScreenButton : public Node2D {
    MIR_CLASS(TouchScreenButton, Node2D)
public:
    static constexpr int kMouseFinger = 1000;  // the finger id the left mouse button uses

    TextureSlot texture_normal, texture_pressed;
    Rect2 shape_rect{};
    std::string action;
    bool passby_press = false;
    int visibility_mode = 0;  // 0 always, 1 touch screens only (every screen counts as one here)

    bool is_pressed() const { return finger_ >= 0; }
    const std::string& get_action() const { return action; }
    void set_action(const std::string& a);
    // The area in local coordinates.
    Rect2 area() const;

    TouchScreenButton();
    explicit TouchScreenButton(std::string name);

    void input(const InputEvent& e) override;
    void internal_process(double dt) override;
    void draw(Canvas& c) override;

private:
    void init();
    void press(int finger);
    void release(bool exiting);
    bool inside(Vector2 screen) const;
    void send_action(bool pressed);
    int finger_ = -1;
    bool mouse_down_ = false;
    bool warned_ = false;
    std::string held_action_;  // the action pressed by the current press
};

}  // namespace mir
