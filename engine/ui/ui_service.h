// UiService: the tree service behind the controls: keyboard focus, pointer hover and capture,
// the delivery of input events to controls, and the layout pass of containers.
//
// Delivery (between the nodes' `input` callbacks and `unhandled_input`, for events nobody
// handled):
// - Pointer: mouse buttons and motion, and touches and drags of the first finger (a touch counts
//   as a left click). The control under the pointer is the topmost one drawn (last in draw order)
//   whose mouse filter is not Ignore and that contains the point. A press there grabs the focus
//   (focus mode Click or All) and captures the pointer: motion and the release go to that control
//   until the button is let go, wherever the pointer is. The event walks up to parent controls
//   while it is not accepted and the control's filter is Pass; it is marked handled once any
//   control took it (so a control covering the screen keeps clicks from unhandled_input, unless
//   its filter is Ignore). Motion moves the hover and emits "mouse_exited" / "mouse_entered".
// - Keys, pad buttons and axes, and action events: to the focused control's `gui_input`. If it
//   does not accept the event, "ui_up" / "ui_down" / "ui_left" / "ui_right" move the focus to the
//   neighbour in that direction and "ui_focus_next" / "ui_focus_prev" along the tree; a move marks
//   the event handled. A focused control that is no longer shown loses the focus at the next
//   such event.
// Controls that cannot process (paused) neither receive events nor block them.
//
// Layout runs before every drawn frame, on every tick's draw phase (so headless trees lay out
// too) and before each pointer event, parents first: containers place their children and
// controls whose size changed emit "resized". `layout()` runs it on demand.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_tree.h"

namespace mir {

class Control;

class UiService : public TreeService {
public:
    UiService() { order = 0; }

    // The service of the tree `n` is in (null outside a tree).
    static UiService* of(const Node* n);

    Control* focus_owner() const;
    // Moves the focus (emits "focus_exited" on the old owner, then "focus_entered"); null clears it.
    void set_focus(Control* c);
    Control* hovered() const;
    // The control that holds the pointer (pressed on and not yet released), or null.
    Control* pointer_capture() const;

    // Topmost control taking pointer input at a screen point (logical viewport pixels), or null.
    Control* control_at(Vector2 screen) const;

    void layout();

    // Set by Control::accept_event while an event is delivered.
    void accept_current() { accepted_ = true; }

    void on_ui_input(const InputEvent& e) override;
    void on_draw() override { layout(); }
    void on_node_exiting(Node* n) override;

private:
    void pointer_event(const InputEvent& e, Vector2 pos, bool is_button, bool pressed, int button);
    void key_event(const InputEvent& e);
    // Gives `e` to `c` (pointer positions made local), then up the parents when `propagate`.
    // True when a control accepted it.
    bool deliver(Control* c, const InputEvent& e, bool pointer, Vector2 screen_pos, bool propagate);
    void set_hover(Control* c);

    NodeRef focus_, hover_, capture_;
    // Every control in tree order, kept until a control enters or leaves or a node moves among
    // its siblings.
    std::vector<NodeRef> controls_;
    uint64_t controls_generation_ = 0;
    bool controls_valid_ = false;
    bool laying_out_ = false;
    int buttons_ = 0;  // mouse buttons held on the capturing control (bit per button)
    bool accepted_ = false;
    std::unordered_map<std::string, bool> axis_held_;
};

// Whether an event presses (not an echo) or releases an action, by the input map of the tree
// `n` is in. Unknown actions read false without a message.
bool ui_event_pressed(const Node* n, const InputEvent& e, const std::string& action);
bool ui_event_released(const Node* n, const InputEvent& e, const std::string& action);

}  // namespace mir
