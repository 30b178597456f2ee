// The mask over the screen that `Mob/Masque_Player` opens: it stays for `Timer_masque`, and each
// press of a key, a pad button or a mouse button takes a second off while more than a second is
// left (so presses never close it at once). Its caption `Label` is the scene's French text, or
// the English one in another language; the AnimationPlayer plays "ouvre".
#pragma once

#include "engine/ui/control.h"

namespace mir::game {

class Menu_Masque : public Control {
    MIR_CLASS(Menu_Masque, Control)
public:
    static constexpr const char* ENGLISH_TEXT = "Does not protect against viruses © ProPuce Factory";
    static constexpr double PRESS_CUT = 1.0;

    void ready() override;
    void input(const InputEvent& e) override;
    void _on_Timer_masque_timeout();
    // The press: one second less when more than one is left.
    void shorten();
};

}  // namespace mir::game
