#include "game/common/input_actions.h"

#include "engine/input/input_map.h"
#include "engine/input/key_codes.h"

namespace mir::game {

const std::vector<std::string>& play_actions() {
    static const std::vector<std::string> a = {"up",   "down",      "left",       "right", "action",
                                               "jump", "left_item", "right_item", "pause"};
    return a;
}

const std::vector<std::pair<std::string, InputEvent>>& project_pad_bindings() {
    static const std::vector<std::pair<std::string, InputEvent>> b = [] {
        std::vector<std::pair<std::string, InputEvent>> v;
        // The pad's two play buttons, so they stay bound when a saved table remaps "action" or
        // "jump" to a single key.
        v.push_back({"action", InputEvent::joy_button(JoyButton::Y, true, 0)});
        v.push_back({"jump", InputEvent::joy_button(JoyButton::A, true, 0)});
        // Start pauses, so a pad player can reach the pause menu (and quit) without the keyboard.
        v.push_back({"pause", InputEvent::joy_button(JoyButton::Start, true, 0)});
        // The d-pad and the left stick move the hero and the menus' focus.
        struct Direction {
            const char* action;
            int dpad;
            int axis;
            double sign;
        };
        static const Direction directions[] = {
            {"up", JoyButton::DPadUp, JoyAxis::LeftY, -1.0},
            {"down", JoyButton::DPadDown, JoyAxis::LeftY, 1.0},
            {"left", JoyButton::DPadLeft, JoyAxis::LeftX, -1.0},
            {"right", JoyButton::DPadRight, JoyAxis::LeftX, 1.0},
        };
        for (const auto& d : directions) {
            v.push_back({d.action, InputEvent::joy_button(d.dpad, true, 0)});
            v.push_back({d.action, InputEvent::joy_axis(d.axis, d.sign, 0)});
        }
        return v;
    }();
    return b;
}

void bind_project_pad(InputMap& map, const std::string& action) {
    for (const auto& [a, e] : project_pad_bindings())
        if (a == action) map.action_add_event(a, e);
}

namespace {

struct ExtraAction {
    const char* action;
    int key;
    int button;  // -1: none
    int axis;    // -1: none (triggers press at positive travel)
};

// Adds and binds each action the map lacks; existing actions keep their bindings.
template <size_t N>
void add_missing(InputMap& map, const ExtraAction (&table)[N]) {
    for (const auto& e : table) {
        if (map.has_action(e.action)) continue;
        map.add_action(e.action);
        map.action_add_event(e.action, InputEvent::key(e.key, true));
        if (e.button >= 0) map.action_add_event(e.action, InputEvent::joy_button(e.button, true, 0));
        if (e.axis >= 0) map.action_add_event(e.action, InputEvent::joy_axis(e.axis, 1.0, 0));
    }
}

}  // namespace

void install_project_actions(InputMap& map) {
    for (const auto& a : play_actions()) {
        map.add_action(a);
        bind_project_pad(map, a);
    }
    map.add_action("null");  // never bound: the far end of one-sided axis queries
    static const ExtraAction extras[] = {
        {"fullscreen", Key::F11, -1, -1},
        {"select", Key::Tab, JoyButton::Back, -1},
        {"start", Key::Backspace, JoyButton::Start, -1},
        // Read only by the top-down test bodies: their jump and their watering.
        {"space", Key::Kp0, -1, -1},
        {"arrose", Key::Kp5, -1, -1},
    };
    add_missing(map, extras);
    install_deck_actions(map);
    install_drawing_actions(map);
}

void install_drawing_actions(InputMap& map) {
    // The pencil follows the left stick and the keypad's arrows; the Life cursor the right
    // stick and the Insert / Delete / Home / End block. Keys no other action uses.
    static const ExtraAction sticks[] = {
        {"joy_left_left", Key::Kp4, -1, -1},   {"joy_left_right", Key::Kp6, -1, -1},
        {"joy_left_up", Key::Kp8, -1, -1},     {"joy_left_down", Key::Kp2, -1, -1},
        {"joy_right_left", Key::Home, -1, -1}, {"joy_right_right", Key::End, -1, -1},
        {"joy_right_up", Key::Insert, -1, -1}, {"joy_right_down", Key::Delete, -1, -1},
    };
    struct Axis {
        const char* action;
        int axis;
        double sign;
    };
    static const Axis axes[] = {
        {"joy_left_left", JoyAxis::LeftX, -1},   {"joy_left_right", JoyAxis::LeftX, 1},
        {"joy_left_up", JoyAxis::LeftY, -1},     {"joy_left_down", JoyAxis::LeftY, 1},
        {"joy_right_left", JoyAxis::RightX, -1}, {"joy_right_right", JoyAxis::RightX, 1},
        {"joy_right_up", JoyAxis::RightY, -1},   {"joy_right_down", JoyAxis::RightY, 1},
    };
    const bool fresh = !map.has_action("joy_left_left");
    add_missing(map, sticks);
    if (fresh)
        for (const auto& a : axes) map.action_add_event(a.action, InputEvent::joy_axis(a.axis, a.sign, 0));
    if (!map.has_action("click")) {
        map.add_action("click");
        map.action_add_event("click", InputEvent::mouse_button(1, {}, true));
    }
}

void install_deck_actions(InputMap& map) {
    // Keys no play action, menu or language table uses, so one key never does two things.
    static const ExtraAction deck[] = {
        {"rec", Key::R, -1, -1},
        {"play", Key::P, -1, -1},
        {"loop", Key::G, -1, -1},
        {"reverse", Key::F, -1, -1},
        {"start_point_left", Key::Num5, -1, -1},
        {"start_point_right", Key::Num6, -1, -1},
        {"end_point_left", Key::Num7, -1, -1},
        {"end_point_right", Key::Num8, -1, -1},
        {"pitch_down", Key::Num9, -1, -1},
        {"pitch_up", Key::Num0, -1, -1},
        {"resolution_up", Key::U, -1, -1},
        {"resolution_down", Key::J, -1, -1},
        {"volume_up", Key::PageUp, -1, -1},
        {"volume_down", Key::PageDown, -1, -1},
        {"LB", Key::Num1, JoyButton::LeftShoulder, -1},
        {"RB", Key::Num2, JoyButton::RightShoulder, -1},
        {"LT", Key::Num3, -1, JoyAxis::TriggerLeft},
        {"RT", Key::Num4, -1, JoyAxis::TriggerRight},
    };
    add_missing(map, deck);
}

}  // namespace mir::game
