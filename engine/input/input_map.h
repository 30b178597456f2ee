// InputMap: the named actions and the events bound to each.
//
// A binding is an InputEvent describing what to listen for. Only these fields count:
//   Key          `code` (key_codes.h)
//   JoyButton    `code` (JoyButton::*) and `device` (the pad, -1 for any pad)
//   JoyAxis      `code` (JoyAxis::*), `device` (-1 for any) and the sign of `axis_value`: the
//                direction that presses the action (-1 left/up, +1 right/down/trigger)
//   MouseButton  `code` (MouseButton::*)
//   Touch        `device` (the finger, -1 for any finger)
// Other kinds (motion, drags, action events) cannot be bound and are refused with a message.
// Binding the same thing twice to an action keeps one binding.
//
// Each action has a dead zone (default 0.5, kept within 0..0.99): an axis presses the action once
// it moves strictly past the dead zone, and its strength rises from 0 there to 1 at full travel.
//
// The engine's own actions are the interface ones ("ui_up", "ui_down", "ui_left", "ui_right",
// "ui_accept", "ui_cancel", "ui_focus_next"), installed by `load_defaults()`; the game adds its
// own actions and bindings on top. The map lives in the tree's Input service (input.h).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/input_event.h"

namespace mir {

class InputMap {
public:
    static constexpr double kDefaultDeadzone = 0.5;

    // How an event touches an action through one of its bindings.
    struct Match {
        const InputEvent* binding = nullptr;  // the binding that matched
        bool pressed = false;                 // the event presses the action
        double strength = 0;                  // 0..1 (1 for digital inputs while pressed)
    };

    // Adds an action with no binding; an existing action is left as it is.
    void add_action(const std::string& action, double deadzone = kDefaultDeadzone);
    void erase_action(const std::string& action);
    bool has_action(const std::string& action) const;
    // Every action, in the order they were added.
    const std::vector<std::string>& get_actions() const { return order_; }
    void clear();
    // Changes whenever an action is added or erased: what was read of the set of actions holds
    // while it stays the same.
    uint64_t generation() const { return generation_; }

    void action_set_deadzone(const std::string& action, double deadzone);
    double action_get_deadzone(const std::string& action) const;  // 0 for an unknown action

    // Binds `event` to `action`. Returns false (with a message) for an unknown action or an
    // event kind that cannot be bound; true when bound or already bound.
    bool action_add_event(const std::string& action, const InputEvent& event);
    // Removes the binding equal to `event` (same fields as above); false if it was not bound.
    bool action_erase_event(const std::string& action, const InputEvent& event);
    void action_erase_events(const std::string& action);
    bool action_has_event(const std::string& action, const InputEvent& event) const;
    // The bindings of an action, in the order they were added (empty for an unknown action).
    const std::vector<InputEvent>& get_action_list(const std::string& action) const;

    // Whether `event` concerns `action`: an action event of that name (mapped or not), or an event
    // matching one of its bindings (an axis event matches a binding of its axis when it points the
    // binding's way or lies within the dead zone, so a stick coming back to the centre releases).
    bool event_is_action(const InputEvent& event, const std::string& action) const;
    // Every binding of `action` that `event` matches, with what it does to the action. With
    // `whole_axis`, an axis event also matches the bindings of its axis that point the other way
    // (as a release): the input state uses it so a stick swung across the centre in one event
    // lets go of the direction it left.
    std::vector<Match> match_event(const InputEvent& event, const std::string& action, bool whole_axis = false) const;

    // Installs the interface actions with their default bindings, replacing what they had:
    //   ui_up / ui_down / ui_left / ui_right   arrows, the pad's d-pad and left stick (any pad)
    //   ui_accept                              Enter, keypad Enter, Space, pad A
    //   ui_cancel                              Escape, pad B
    //   ui_focus_next                          Tab
    // Other actions are untouched.
    void load_defaults();

    // Whether two bindings listen for the same thing.
    static bool same_binding(const InputEvent& a, const InputEvent& b);

private:
    struct Action {
        double deadzone = kDefaultDeadzone;
        std::vector<InputEvent> events;
    };
    Action* find(const std::string& action);
    const Action* find(const std::string& action) const;
    static bool match_one(const InputEvent& binding, const InputEvent& event, double deadzone, bool whole_axis,
                          Match& out);

    std::unordered_map<std::string, Action> actions_;
    std::vector<std::string> order_;
    uint64_t generation_ = 1;
};

}  // namespace mir
