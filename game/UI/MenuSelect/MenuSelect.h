// The tool selector inside the radio-cassette panel: shows the radio-cassette icon `Radiocassette`
// and the pencil icon `Crayon` for the tools the hero owns; "select" opens it and a second
// "select" closes it or toggles the chosen tool's panel again. Choosing the radio-cassette calls
// `Menu_Selection()` on the parent (the panel); choosing the pencil calls
// `_on_TouchScreenButton_pressed()` on every member of "menu_select" that offers it (the
// notebook's menu). Until those panels exist the calls print their line and the selector stays.
#pragma once

#include "engine/ui/control.h"

namespace mir::game {

class MenuSelect : public Control {
    MIR_CLASS(MenuSelect, Control)
public:
    bool menu_ouvert = false;
    bool k7_selection = false;
    bool Crayon_selection = false;

    void _on_Radiocassette_pressed();
    void _on_Crayon_pressed();

    void ready() override;
    void physics_process(double dt) override;

private:
    void call_parent_panel();
    void call_notebooks();
    void play(const std::string& anim);
};

}  // namespace mir::game
