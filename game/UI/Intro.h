// The logo screen (scene "UI/Intro_logo"): the first screen of the game. It sets the machine type
// (and full screen on computers), puts the dialog system on its idle timeline, shows the HUD,
// unpauses, and goes on to the title menu at once on a fresh "pause" or "jump", on its touch
// button, or when its logo animation ends (the animation calls OUVRE_TOI).
//
// Children it uses: "Grid/AnimationPlayer" (animation "intro"), "Quit" (hidden on phones),
// "TouchScreenButton".
#pragma once

#include "engine/ui/control.h"

namespace mir::game {

class Intro : public Control {
    MIR_CLASS(Intro, Control)
public:
    void OUVRE_TOI();
    void _on_TouchScreenButton_pressed() { OUVRE_TOI(); }

    void ready() override;
    void physics_process(double dt) override;

private:
    bool leaving_ = false;
};

}  // namespace mir::game
