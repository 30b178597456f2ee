// The pause menu's touch button (node `BoutonPause`): hidden while one of "left", "right",
// "action", "up", "jump" or "down" is held; otherwise its timer `Timer` starts (when stopped) and
// its end shows the button again on phones.
#pragma once

#include "engine/ui/touch_screen_button.h"

namespace mir::game {

class BoutonPause : public TouchScreenButton {
    MIR_CLASS(BoutonPause, TouchScreenButton)
public:
    void _on_Timer_timeout();
    void ready() override;
    void process(double dt) override;
};

}  // namespace mir::game
