/*
 * Keeps the table of actions and decides which of them an incoming event presses or releases, and
 * how strongly. Bindings are reduced to a stored form when added, and events are later compared
 * with that form one binding at a time by match_one, which both event_is_action and match_event
 * rely on. The action table is a hash map, so a separate list of names preserves the order of
 * addition, and the two must change together. Unknown actions are tolerated: lookups give a
 * neutral answer, while attempts to configure one are logged.
 */
#include "engine/input/input_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/key_codes.h"

namespace mir {

namespace {

// The result stays below 1 because match_one divides by 1 - dz. 1.5 becomes 0.99 and -0.2 becomes
// 0, but NaN and infinity give the default. The finite test must come first, since std::clamp
// would hand a NaN straight back.
double clean_deadzone(double dz) {
    if (!std::isfinite(dz)) return InputMap::kDefaultDeadzone;
    return std::clamp(dz, 0.0, 0.99);
}

// Kinds accepted here need a case in clean_binding, same_binding and match_one. One missing from
// same_binding would never equal itself, so duplicates would pile up and erasing would fail.
bool bindable(InputEvent::Kind k) {
    using K = InputEvent::Kind;
    return k == K::Key || k == K::JoyButton || k == K::JoyAxis || k == K::MouseButton || k == K::Touch;
}

// The stored form of a binding: only the fields that identify it.
InputEvent clean_binding(const InputEvent& e) {
    InputEvent b;
    b.kind = e.kind;
    // Bindings are stored as presses whatever the state of the event passed in, so binding from a
    // release event gives the same result.
    b.pressed = true;
    switch (e.kind) {
        case InputEvent::Kind::Key:
        case InputEvent::Kind::MouseButton: b.code = e.code; break;
        case InputEvent::Kind::JoyButton:
            b.code = e.code;
            b.device = e.device < 0 ? -1 : e.device;
            break;
        case InputEvent::Kind::JoyAxis:
            b.code = e.code;
            b.device = e.device < 0 ? -1 : e.device;
            // Only the direction survives: an event at -0.3 is stored as -1.0. How far the stick
            // was pushed while binding has no effect on later matching.
            b.axis_value = e.axis_value < 0 ? -1.0 : 1.0;
            break;
        case InputEvent::Kind::Touch: b.device = e.device < 0 ? -1 : e.device; break;
        default: break;
    }
    return b;
}

// A negative bound device is the wildcard. The test is one-sided: a binding for pad 1 does not
// accept an event whose device is -1.
bool device_matches(int bound, int actual) { return bound < 0 || bound == actual; }

// get_action_list returns a reference, so the empty answer for an unknown action has to outlive
// the call.
const std::vector<InputEvent> kNoEvents;

}  // namespace

// The pointer survives the addition of other actions, since an unordered_map does not move its
// elements when it grows, but it dangles once this action is erased or the map is cleared.
InputMap::Action* InputMap::find(const std::string& action) {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

const InputMap::Action* InputMap::find(const std::string& action) const {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

void InputMap::add_action(const std::string& action, double deadzone) {
    if (action.empty()) {
        log_error("InputMap: an action needs a name");
        return;
    }
    // Returning before the dead zone is touched keeps an existing action's settings, and avoids a
    // second entry in order_.
    if (has_action(action)) return;
    actions_[action].deadzone = clean_deadzone(deadzone);
    order_.push_back(action);
    ++generation_;
}

void InputMap::erase_action(const std::string& action) {
    if (!actions_.erase(action)) return;
    // The find cannot miss, because order_ holds exactly the names in actions_. Were that broken,
    // erase would be given end(), which is undefined behaviour.
    order_.erase(std::find(order_.begin(), order_.end(), action));
    ++generation_;
}

bool InputMap::has_action(const std::string& action) const { return actions_.count(action) != 0; }

void InputMap::clear() {
    actions_.clear();
    order_.clear();
    // The count moves even if the map was already empty. Changes to bindings or dead zones do not
    // move it, so they can't be detected through generation().
    ++generation_;
}

void InputMap::action_set_deadzone(const std::string& action, double deadzone) {
    if (Action* a = find(action)) a->deadzone = clean_deadzone(deadzone);
    else log_error("InputMap: no action '" + action + "' to set a dead zone on");
}

double InputMap::action_get_deadzone(const std::string& action) const {
    const Action* a = find(action);
    return a ? a->deadzone : 0.0;
}

// Negative devices are folded to -1, so a raw event can be compared with a stored binding without
// cleaning it first. "Any pad" and "pad 0" remain different bindings, and an action may hold both;
// an event from pad 0 then matches twice.
bool InputMap::same_binding(const InputEvent& a, const InputEvent& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case InputEvent::Kind::Key:
        case InputEvent::Kind::MouseButton: return a.code == b.code;
        case InputEvent::Kind::JoyButton: return a.code == b.code && std::max(a.device, -1) == std::max(b.device, -1);
        case InputEvent::Kind::JoyAxis:
            return a.code == b.code && std::max(a.device, -1) == std::max(b.device, -1) &&
                   (a.axis_value < 0) == (b.axis_value < 0);
        case InputEvent::Kind::Touch: return std::max(a.device, -1) == std::max(b.device, -1);
        default: return false;
    }
}

bool InputMap::action_add_event(const std::string& action, const InputEvent& event) {
    Action* a = find(action);
    if (!a) {
        log_error("InputMap: cannot bind to unknown action '" + action + "'");
        return false;
    }
    if (!bindable(event.kind)) {
        log_error("InputMap: this kind of event cannot be bound to an action ('" + action + "')");
        return false;
    }
    // Character codes must already be in key form: 97 ('a') is refused while 65 ('A') is accepted.
    // key_from_char does that conversion.
    if (event.kind == InputEvent::Kind::Key && !is_valid_key(event.code)) {
        log_error("InputMap: " + std::to_string(event.code) + " is not a key code ('" + action + "')");
        return false;
    }
    // Zero and NaN are refused here because clean_binding would otherwise turn them into +1.0, a
    // direction nobody chose.
    if (event.kind == InputEvent::Kind::JoyAxis && (event.axis_value == 0 || std::isnan(event.axis_value))) {
        log_error("InputMap: a pad axis binding needs a direction ('" + action + "')");
        return false;
    }
    InputEvent b = clean_binding(event);
    for (const auto& e : a->events)
        if (same_binding(e, b)) return true;
    a->events.push_back(b);
    return true;
}

bool InputMap::action_erase_event(const std::string& action, const InputEvent& event) {
    Action* a = find(action);
    if (!a) return false;
    auto it =
        std::find_if(a->events.begin(), a->events.end(), [&](const InputEvent& e) { return same_binding(e, event); });
    if (it == a->events.end()) return false;
    a->events.erase(it);
    return true;
}

void InputMap::action_erase_events(const std::string& action) {
    if (Action* a = find(action)) a->events.clear();
}

bool InputMap::action_has_event(const std::string& action, const InputEvent& event) const {
    const Action* a = find(action);
    if (!a) return false;
    return std::any_of(a->events.begin(), a->events.end(), [&](const InputEvent& e) { return same_binding(e, event); });
}

const std::vector<InputEvent>& InputMap::get_action_list(const std::string& action) const {
    const Action* a = find(action);
    return a ? a->events : kNoEvents;
}

// `out` means something only when the result is true, as it may be partly filled before a mismatch
// is found. Its binding pointer refers to `b` itself, so a Match must not be kept after the
// action's bindings change or the action is erased.
bool InputMap::match_one(const InputEvent& b, const InputEvent& e, double dz, bool whole_axis, Match& out) {
    if (b.kind != e.kind) return false;
    out.binding = &b;
    bool hit = false;
    switch (b.kind) {
        case InputEvent::Kind::Key:
        case InputEvent::Kind::MouseButton: hit = b.code == e.code; break;
        case InputEvent::Kind::JoyButton: hit = b.code == e.code && device_matches(b.device, e.device); break;
        case InputEvent::Kind::Touch: hit = device_matches(b.device, e.device); break;
        case InputEvent::Kind::JoyAxis: {
            if (b.code != e.code || !device_matches(b.device, e.device)) return false;
            // A non-finite reading is treated as a centred stick, so it releases instead of
            // pressing.
            double v = std::isfinite(e.axis_value) ? std::clamp(e.axis_value, -1.0, 1.0) : 0.0;
            // Flipping the sign makes the bound direction positive, so one comparison serves both
            // directions.
            if (b.axis_value < 0) v = -v;
            if (v > dz) {
                out.pressed = true;
                // Strength is rescaled over the travel left beyond the dead zone. With dz 0.5, a
                // reading of 0.75 gives (0.75 - 0.5) / 0.5 = 0.5, and 0.5 itself does not press.
                out.strength = std::min(1.0, (v - dz) / (1.0 - dz));
                return true;
            }
            out.pressed = false;
            out.strength = 0;
            // With dz 0.5, a reading of -0.3 towards the binding still matches as a release, but
            // -0.8 belongs to the opposite direction and matches only with whole_axis.
            return v >= -dz || whole_axis;
        }
        default: return false;
    }
    if (!hit) return false;
    out.pressed = e.pressed;
    out.strength = e.pressed ? 1.0 : 0.0;
    return true;
}

std::vector<InputMap::Match> InputMap::match_event(const InputEvent& event, const std::string& action,
                                                   bool whole_axis) const {
    std::vector<Match> out;
    const Action* a = find(action);
    if (!a) return out;
    for (const auto& b : a->events) {
        Match m;
        if (match_one(b, event, a->deadzone, whole_axis, m)) out.push_back(m);
    }
    return out;
}

bool InputMap::event_is_action(const InputEvent& event, const std::string& action) const {
    // Action events carry their own name, so they are answered before the lookup and need no entry
    // in the map.
    if (event.kind == InputEvent::Kind::Action) return event.action == action;
    const Action* a = find(action);
    if (!a) return false;
    Match m;
    return std::any_of(a->events.begin(), a->events.end(),
                       [&](const InputEvent& b) { return match_one(b, event, a->deadzone, false, m); });
}

void InputMap::load_defaults() {
    struct Dir {
        const char* action;
        int key;
        int dpad;
        int axis;
        double dir;
    };
    static constexpr Dir kDirs[] = {
        {"ui_up", Key::Up, JoyButton::DPadUp, JoyAxis::LeftY, -1.0},
        {"ui_down", Key::Down, JoyButton::DPadDown, JoyAxis::LeftY, 1.0},
        {"ui_left", Key::Left, JoyButton::DPadLeft, JoyAxis::LeftX, -1.0},
        {"ui_right", Key::Right, JoyButton::DPadRight, JoyAxis::LeftX, 1.0},
    };
    // add_action leaves an existing action alone, so bindings and dead zone are reset separately.
    // An action that already existed keeps its place in the order.
    auto reset = [this](const char* name) {
        add_action(name);
        action_erase_events(name);
        action_set_deadzone(name, kDefaultDeadzone);
    };
    for (const auto& d : kDirs) {
        reset(d.action);
        action_add_event(d.action, InputEvent::key(d.key, true));
        action_add_event(d.action, InputEvent::joy_button(d.dpad, true, -1));
        action_add_event(d.action, InputEvent::joy_axis(d.axis, d.dir, -1));
    }
    reset("ui_accept");
    action_add_event("ui_accept", InputEvent::key(Key::Enter, true));
    action_add_event("ui_accept", InputEvent::key(Key::KpEnter, true));
    action_add_event("ui_accept", InputEvent::key(Key::Space, true));
    action_add_event("ui_accept", InputEvent::joy_button(JoyButton::A, true, -1));
    reset("ui_cancel");
    action_add_event("ui_cancel", InputEvent::key(Key::Escape, true));
    action_add_event("ui_cancel", InputEvent::joy_button(JoyButton::B, true, -1));
    reset("ui_focus_next");
    action_add_event("ui_focus_next", InputEvent::key(Key::Tab, true));
}

}  // namespace mir
