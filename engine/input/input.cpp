/*
 * Turns input events into the state of actions and raw devices. With a tree, injected events are
 * queued and come back through the filter that `install` sets, which hands them to `on_event`;
 * without one they go there directly. `on_event` updates the device sets, records which sources
 * hold which action, then lets `refresh` derive pressed, strength and edges from those sources.
 * Edges are stamped with a tick number, and `on_tick_begin` moves the tick they are compared with,
 * so it has to run at each tick for "just" reads to expire.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mir {

namespace {

// The id of one physical (or injected) input: kind, device, code and, for axes, the direction.
uint64_t source_id(InputEvent::Kind kind, int device, int code, bool negative) {
    // Kind sits in bits 56 and up, device + 1 in bits 40 to 55, the code in bits 8 to 39 and the
    // direction in bit 0, so device 0 with code 3 adds (1 << 40) and (3 << 8). The casts and the
    // mask keep a negative or large number out of its neighbour's bits.
    return (uint64_t(kind) << 56) | ((uint64_t(uint32_t(device + 1)) & 0xFFFF) << 40) |
           (uint64_t(uint32_t(code)) << 8) | (negative ? 1u : 0u);
}

// The source a device event stands for (keys and mouse buttons have no device; a touch is its
// finger). `negative` picks an axis's negative direction.
uint64_t event_source(const InputEvent& e, bool negative) {
    bool deviceless = e.kind == InputEvent::Kind::Key || e.kind == InputEvent::Kind::MouseButton;
    return source_id(e.kind, deviceless ? 0 : e.device, e.kind == InputEvent::Kind::Touch ? 0 : e.code, negative);
}

// Every source of `e`, whatever the bindings: one, or both directions of an axis.
std::vector<uint64_t> event_sources(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::JoyAxis) return {event_source(e, false), event_source(e, true)};
    return {event_source(e, false)};
}

uint64_t axis_key(int device, int axis) { return (uint64_t(uint32_t(device)) << 32) | uint32_t(axis); }

// Finiteness is tested first because `std::clamp` would let a NaN through; infinity also gives 0,
// not 1.
double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

}  // namespace

Input::Input() { map_.load_defaults(); }

Input& Input::of(SceneTree& tree) {
    Input& in = tree.service<Input>();
    in.install();
    return in;
}

Input& Input::current() {
    if (SceneTree* t = SceneTree::current()) return of(*t);
    static Input standalone;
    return standalone;
}

void Input::install() {
    // Without this guard a second call would wrap the filter around itself and apply each event
    // twice.
    if (installed_ || !tree) return;
    installed_ = true;
    auto previous = std::move(tree->event_filter);
    tree->event_filter = [this, previous](const InputEvent& e) {
        if (previous) previous(e);
        on_event(e);
    };
    tree->action_matcher = [this](const InputEvent& e, const std::string& action) {
        ActionMatch m;
        m.is_action = map_.event_is_action(e, action);
        for (const InputMap::Match& b : map_.match_event(e, action)) {
            m.matched = true;
            m.pressed = m.pressed || b.pressed;
        }
        return m;
    };
}

void Input::on_tick_begin() {
    install();
    frame_ = int64_t(tree->frame());
}

// Events dispatched during tick N carry N; events applied between ticks (a direct dispatch)
// belong to the coming tick, which is what the tree's counter already reads then.
int64_t Input::stamp() const { return tree ? int64_t(tree->frame()) : frame_; }

// ---- reading ----------------------------------------------------------------------------------

bool Input::known(const std::string& action) const {
    if (map_.has_action(action)) return true;
    if (warned_.insert(action).second) log_error("Input: unknown action '" + action + "'");
    return false;
}

const Input::ActionState* Input::state(const std::string& action) const {
    auto it = states_.find(action);
    // While the map's generation is unchanged, the cached entry answers without asking the map.
    // After a change the action is looked up again, and one that has gone reads as null even
    // though its entry stays in `states_`.
    if (it != states_.end() && it->second.known_in == map_.generation()) return &it->second;
    if (!known(action)) return nullptr;
    ActionState& st = it != states_.end() ? it->second : states_[action];
    st.known_in = map_.generation();
    return &st;
}

bool Input::is_action_pressed(const std::string& action) const {
    const ActionState* s = state(action);
    return s && s->pressed;
}

bool Input::is_action_just_pressed(const std::string& action) const {
    const ActionState* s = state(action);
    // Compares ticks, not `pressed`: a change stamped 8 between ticks shows once `on_tick_begin`
    // sets `frame_` to 8, and stops showing at 9.
    return s && s->pressed_frame == frame_;
}

bool Input::is_action_just_released(const std::string& action) const {
    const ActionState* s = state(action);
    return s && s->released_frame == frame_;
}

double Input::get_action_strength(const std::string& action) const {
    const ActionState* s = state(action);
    return s ? s->strength : 0.0;
}

double Input::get_axis(const std::string& negative, const std::string& positive) const {
    return get_action_strength(positive) - get_action_strength(negative);
}

bool Input::is_key_pressed(int code) const { return keys_.count(code) != 0; }

bool Input::is_joy_button_pressed(int device, int button) const { return joy_buttons_.count({device, button}) != 0; }

double Input::get_joy_axis(int device, int axis) const {
    auto it = joy_axes_.find(axis_key(device, axis));
    return it == joy_axes_.end() ? 0.0 : it->second;
}

bool Input::is_mouse_button_pressed(int button) const { return mouse_buttons_.count(button) != 0; }

bool Input::is_touch_pressed(int finger) const { return touches_.count(finger) != 0; }

// ---- injection --------------------------------------------------------------------------------

void Input::parse_input_event(const InputEvent& e) {
    if (tree) tree->push_event(e);
    else on_event(e);
}

void Input::action_press(const std::string& action, double strength) {
    if (!known(action)) return;
    // A strength of 0 still counts as a press, since `refresh` looks at whether a source exists
    // and not at its strength.
    parse_input_event(InputEvent::action_event(action, true, clamp01(strength)));
}

void Input::action_release(const std::string& action) {
    if (!known(action)) return;
    parse_input_event(InputEvent::action_event(action, false));
}

void Input::release_all() {
    // This skips the queue. A key that is physically down stays released here until a fresh press,
    // because `on_event` ignores its repeats.
    for (auto& [name, st] : states_) {
        st.sources.clear();
        refresh(st);
    }
    keys_.clear();
    joy_buttons_.clear();
    joy_axes_.clear();
    mouse_buttons_.clear();
    touches_.clear();
}

// ---- applying events --------------------------------------------------------------------------

void Input::set_source(ActionState& st, uint64_t id, bool held, double strength) {
    // An id appears at most once per action, so a repeated press only updates the strength and a
    // single release is enough.
    auto it = std::find_if(st.sources.begin(), st.sources.end(), [&](const Source& s) { return s.id == id; });
    if (!held) {
        if (it != st.sources.end()) st.sources.erase(it);
    } else if (it != st.sources.end()) {
        it->strength = strength;
    } else {
        st.sources.push_back({id, strength});
    }
}

// Call this after the sources have changed. Edges are stamped only when the action goes between no
// source and some: key down at tick 10, pad down at 12, key up at 15 and pad up at 18 give a press
// at 10 and a release at 18.
void Input::refresh(ActionState& st) {
    bool was = st.pressed;
    st.pressed = !st.sources.empty();
    st.strength = 0;
    for (const auto& s : st.sources) st.strength = std::max(st.strength, s.strength);
    if (st.pressed && !was) st.pressed_frame = stamp();
    if (!st.pressed && was) st.released_frame = stamp();
}

void Input::update_devices(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            if (e.pressed) keys_.insert(e.code);
            else keys_.erase(e.code);
            break;
        case InputEvent::Kind::JoyButton:
            if (e.pressed) joy_buttons_.insert({e.device, e.code});
            else joy_buttons_.erase({e.device, e.code});
            break;
        case InputEvent::Kind::JoyAxis: {
            double v = std::isfinite(e.axis_value) ? std::clamp(e.axis_value, -1.0, 1.0) : 0.0;
            // A centred axis is erased, which `get_joy_axis` reads as 0.
            if (v != 0) joy_axes_[axis_key(e.device, e.code)] = v;
            else joy_axes_.erase(axis_key(e.device, e.code));
            break;
        }
        case InputEvent::Kind::MouseButton:
            if (e.pressed) mouse_buttons_.insert(e.code);
            else mouse_buttons_.erase(e.code);
            break;
        case InputEvent::Kind::Touch:
            if (e.pressed) touches_.insert(e.device);
            else touches_.erase(e.device);
            break;
        default: break;
    }
}

void Input::on_event(const InputEvent& e) {
    if (e.echo) return;  // key repeat: nothing changes
    if (e.kind == InputEvent::Kind::Action) {
        // Checked again although `action_press` did so, since the map may have changed while the
        // event was queued.
        if (!known(e.action)) return;
        ActionState& st = states_[e.action];
        // Injected presses share one fixed id per action, apart from device ids by its kind, so
        // releasing it leaves a held key in place.
        set_source(st, source_id(InputEvent::Kind::Action, 0, 0, false), e.pressed, clamp01(e.strength));
        refresh(st);
        return;
    }
    update_devices(e);

    // Remembers the (action, source) pairs this event settled, so the sweep below leaves them
    // alone. The pointers survive later insertions because `unordered_map` does not move its
    // elements.
    std::vector<std::pair<ActionState*, uint64_t>> touched;
    for (const auto& action : map_.get_actions()) {
        auto matches = map_.match_event(e, action, true);
        if (matches.empty()) continue;
        ActionState& st = states_[action];
        for (const auto& m : matches) {
            // The direction comes from the binding, not from the event, so the two directions of
            // one axis are separate sources.
            uint64_t id = event_source(e, e.kind == InputEvent::Kind::JoyAxis && m.binding->axis_value < 0);
            set_source(st, id, m.pressed, m.strength);
            touched.emplace_back(&st, id);
        }
    }
    // An input still holding an action it is no longer bound to (the binding was erased while it
    // was held) lets go when it next reports.
    for (uint64_t id : event_sources(e)) {
        // Walks `states_` and not the map's actions, so an action removed from the map is released
        // too.
        for (auto& entry : states_) {
            ActionState* st = &entry.second;
            bool matched =
                std::any_of(touched.begin(), touched.end(), [&](auto& t) { return t.first == st && t.second == id; });
            if (!matched) set_source(*st, id, false, 0);
        }
    }
    // Refreshing only after both passes means an action bound to both directions of a stick sees
    // no false release when one event swaps one source for the other.
    for (auto& [name, st] : states_) refresh(st);
}

}  // namespace mir
