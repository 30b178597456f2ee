// The key-configuration menu for computers (scene "UI/Menu_Configuration"). It hosts the
// key-remapping panel `Menu_Configuration_touche`; `Reset` restores the language's default
// bindings, applies them a frame later and refreshes the panel's captions; `Quit` goes back to the
// play menu when "Load" ends.
#pragma once

#include "engine/ui/control.h"

namespace mir::game {

class Menu_Configuration : public Control {
    MIR_CLASS(Menu_Configuration, Control)
public:
    enum class lieu { quit, usine, nature, menuplay };

    lieu destination = lieu::menuplay;

    void leave(lieu to);
    void _on_Load_timeout();
    void _on_Reset_pressed();

    void ready() override;
};

}  // namespace mir::game
