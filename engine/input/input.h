// Input: the state of every action (pressed, just pressed, just released, strength) and of the
// raw devices, kept per scene tree as a TreeService.
//
// Where it lives: one Input per SceneTree (`Input::of(tree)`, or `Input::current()` for the tree
// that runs). It holds the InputMap and the state outside any scene, so a scene change keeps
// both: an action held across a change stays held and its edges are not lost. A new tree starts
// from a clean state with the interface actions installed (InputMap::load_defaults).
//
// One path for every event: device events from the desktop front end, events a test or a replay
// injects (`parse_input_event`) and `action_press` / `action_release` are all queued into the
// tree (SceneTree::push_event) and reach the state when the tree dispatches them at the start of
// the next tick, through the tree's event filter, before any node sees them. So an injection takes
// effect at the start of the next tick, wherever it is made.
//
// Edges. A press or release is stamped with the tick during which the tree dispatched it; "just"
// reads are true from then until the next tick begins: during that tick's input callbacks,
// `physics_process` and `process`, and between that tick and the next. A press and a release in
// the same tick both show (just pressed and just released true, pressed false), so a tap shorter
// than a tick is not lost. A change applied between ticks (release_all, a direct
// SceneTree::dispatch_event) belongs to the coming tick.
//
// Several inputs can hold one action (a key and a pad button, two keys): the action is pressed
// while any of them holds it, its strength is the strongest, and it is released when the last one
// lets go. `action_release` lets go of what `action_press` held, not of physical keys.
//
// Reading an action that is not in the map gives false / 0 and logs one line per name; an action
// in the map with no binding simply reads 0.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/input/input_map.h"
#include "engine/scene/scene_tree.h"

namespace mir {

class Input : public TreeService {
public:
    Input();

    // The Input of `tree`, created on first use and hooked into the tree's event filter (an
    // event filter set before is kept and runs first). The app calls this once when it builds the
    // tree, so no event is missed.
    static Input& of(SceneTree& tree);
    // The Input of SceneTree::current(); with no tree, a standalone Input to which injections
    // apply at once.
    static Input& current();

    InputMap& map() { return map_; }
    const InputMap& map() const { return map_; }

    // ---- actions ----
    bool is_action_pressed(const std::string& action) const;
    bool is_action_just_pressed(const std::string& action) const;
    bool is_action_just_released(const std::string& action) const;
    // 0..1: 1 for keys and buttons while held, the axis travel past the dead zone for sticks.
    double get_action_strength(const std::string& action) const;
    // strength(positive) - strength(negative).
    double get_axis(const std::string& negative, const std::string& positive) const;

    // ---- raw devices ----
    bool is_key_pressed(int code) const;
    bool is_joy_button_pressed(int device, int button) const;
    double get_joy_axis(int device, int axis) const;
    bool is_mouse_button_pressed(int button) const;
    bool is_touch_pressed(int finger) const;

    // ---- injection (queued into the tree; applied at once when there is no tree) ----
    void parse_input_event(const InputEvent& e);
    // Presses `action` with `strength` (clamped to 0..1) as an action event.
    void action_press(const std::string& action, double strength = 1.0);
    void action_release(const std::string& action);
    // Lets go of every held input now (the window lost focus); releases stamp edges as usual.
    void release_all();

    // Applies one event to the state. The tree's event filter calls it for every event it
    // dispatches; call it directly only for an Input that has no tree.
    void on_event(const InputEvent& e);

    void on_tick_begin() override;

private:
    // One input holding an action: an id built from the device event, and its strength.
    struct Source {
        uint64_t id;
        double strength;
    };
    struct ActionState {
        std::vector<Source> sources;
        bool pressed = false;
        double strength = 0;
        int64_t pressed_frame = INT64_MIN;
        int64_t released_frame = INT64_MIN;
        uint64_t known_in = 0;  // the map's generation in which the action was last found in it
    };

    void install();
    int64_t stamp() const;
    bool known(const std::string& action) const;                // logs an unknown name once
    const ActionState* state(const std::string& action) const;  // null if unknown
    static void set_source(ActionState& st, uint64_t id, bool held, double strength);
    void refresh(ActionState& st);
    void update_devices(const InputEvent& e);

    InputMap map_;
    // Every action pressed or read so far (an idle state for one read before any press), so that
    // a read finds its action with one lookup.
    mutable std::unordered_map<std::string, ActionState> states_;
    std::unordered_set<int> keys_;
    std::set<std::pair<int, int>> joy_buttons_;      // (device, button)
    std::unordered_map<uint64_t, double> joy_axes_;  // (device, axis) -> value
    std::unordered_set<int> mouse_buttons_;
    std::unordered_set<int> touches_;
    int64_t frame_ = -1;  // the tick whose edges "just" reads show
    bool installed_ = false;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace mir
