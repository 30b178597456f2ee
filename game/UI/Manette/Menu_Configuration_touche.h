// The key-remapping panel (scene "UI/Manette/Menu_Configuration_touche"), hosted by the
// key-configuration menu. One row per play action, with a key button "<action>_button" and a pad
// button "<action>_button2" under the node "Rows".
//
// `update_buttons()` writes the captions from the run state's binding table of the current
// language: the action's first key by name ("None" when it has none) and "Périphérique 0,
// Bouton N" for its first gamepad button ("None" when none).
//
// Pressing a row button waits for the next key (key buttons) or pad button (pad buttons); that
// input replaces the action's bindings and the table's entry list becomes that one entry. Escape
// (or the pad's Back) cancels the wait.
#pragma once

#include <string>

#include "engine/ui/control.h"

namespace mir::game {

class Menu_Configuration_touche : public Control {
    MIR_CLASS(Menu_Configuration_touche, Control)
public:
    void update_buttons();
    // Starts waiting for a key (pad false) or a pad button (pad true) for `action`.
    void begin_rebind(const std::string& action, bool pad);
    // Rebinds the waiting action to a key code or a pad button number; false when none waits.
    bool rebind_key(int key_code);
    bool rebind_pad_button(int button);
    const std::string& waiting_action() const { return waiting_; }

    void ready() override;
    void input(const InputEvent& e) override;

private:
    void finish(const Value& entry, const InputEvent& binding);
    std::string waiting_;
    bool waiting_pad_ = false;
};

}  // namespace mir::game
