// The key-remapping panel (scene "UI/Manette/Menu_Configuration_touche"), hosted by the
// key-configuration menu. Its column `Rows` holds rows of binding buttons named after their
// action: "<action>_button" shows the action's first key, "<action>_button2" its first gamepad
// button ("Périphérique 0, Bouton N"), both read from the live bindings ("None" when there is
// none). Fourteen actions are offered: the four directions, "action", "jump", "left_item",
// "right_item", "start", "select", "LB", "LT", "RB" and "RT".
//
// A binding button of either column makes its action wait; the next key press (any key) or
// gamepad button press decides what is replaced: a key replaces the action's keys and keeps its
// gamepad buttons, a gamepad button replaces its gamepad buttons (on pad 0) and keeps its keys;
// other kinds (stick axes) are dropped. The run state's table of the current language then holds
// that one entry for the action. The press that assigns is consumed, so it never reaches the
// screen's buttons. Mouse, touch, motion and releases are ignored while waiting. The message
// label `Rows/Ligne8/Message` says what to do, in French and English; its timer
// `TimerMessage` brings the first message back after a confirmation.
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace mir::game {

class Menu_Configuration_touche : public Control {
    MIR_CLASS(Menu_Configuration_touche, Control)
public:
    std::string current_action_to_change;
    std::string current_language = "FR";
    std::string detected_language = "FR";

    // The binding buttons and the action each one starts.
    static const std::vector<std::pair<std::string, std::string>>& button_actions();

    void update_buttons();
    void _on_change_key_button_pressed(const std::string& action);
    void list_input_map_actions();
    void _on_TimerMessage_timeout();

    void ready() override;
    void input(const InputEvent& e) override;

private:
    // Replaces the waiting action's bindings of one kind by `binding` (its table entry `entry`).
    void assign(const InputEvent& binding, const Value& entry);
    void message(const char* fr, const char* eng);
    Node* find_button(const std::string& name);
};

}  // namespace mir::game
