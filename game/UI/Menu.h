// The title menu (scene "UI/Menu"): play or quit. It loads the dialog system's stored state,
// opens its wipe, plays the title art and gives the focus to `Play` (to `Rien` on Android, where
// `Quit` is hidden).
//
// Leaving: a button sets `destination`, closes the wipe and starts the one-second timer "Load",
// whose end dispatches on it: `quit` quits the program, `menu2` opens the play menu. Releasing
// "action" or "jump" leaves with the current destination, which the focus keeps in step (`Play`
// focused: `menu2`, `Quit` focused: `quit`).
//
// `usine` and `nature` lead to no scene from here. Rather than leaving the player on a closed
// wipe, the menu opens the wipe again and gives the focus back, so it stays usable.
#pragma once

#include "engine/ui/control.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"

namespace mir::game {

class Menu : public Control {
    MIR_CLASS(Menu, Control)
public:
    enum class lieu { quit, menu2, usine, nature };
    static constexpr menu::Destination<lieu> kDestinations[] = {
        {lieu::quit, menu::Way::Quit},
        {lieu::menu2, menu::Way::Scene, names::kPlayMenu},
        {lieu::usine},
        {lieu::nature},
    };
    static_assert(menu::in_order(kDestinations));

    lieu destination = lieu::usine;
    std::string save_path = names::kSaveFile;

    // Sets the destination, closes the wipe and (re)starts "Load".
    void leave(lieu to);
    void _on_Load_timeout();

    void _on_Play_button_down() { leave(lieu::menu2); }
    void _on_Quit_button_down() { leave(lieu::quit); }
    void _on_Usine1_button_down() { leave(lieu::usine); }
    void _on_Play_focus_entered() { destination = lieu::menu2; }
    void _on_Quit_focus_entered() { destination = lieu::quit; }

    void ready() override;
    void physics_process(double dt) override;

private:
    void give_focus();
};

}  // namespace mir::game
