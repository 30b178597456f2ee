// The option menu for phones (scene "UI/Menu_Option"): the on-screen pad's style (`Style1`
// "vitre", `Style2` "console", `Style3` "invisible", each showing its icon), the tutorial, back
// to the play menu (`Quit`) or to the title (`Button_Tele_On`). Leaving dispatches when "Load"
// ends: `quit` quits, `menuplay` -> play menu, `menu` -> title menu.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "game/UI/menu_common.h"
#include "game/common/names.h"

namespace mir::game {

class Menu_Option : public Control {
    MIR_CLASS(Menu_Option, Control)
public:
    enum class lieu { quit, usine, nature, menuplay, menu };
    static constexpr menu::Destination<lieu> kDestinations[] = {
        {lieu::quit, menu::Way::Quit},
        {lieu::usine},
        {lieu::nature},
        {lieu::menuplay, menu::Way::Scene, names::kPlayMenu},
        {lieu::menu, menu::Way::Scene, names::kTitleMenu},
    };
    static_assert(menu::in_order(kDestinations));

    lieu destination = lieu::menuplay;

    void leave(lieu to);
    void _on_Load_timeout();
    // Sets the controller style and shows only that style's icon.
    void choose_style(const std::string& style);
    void _on_Tuto_button_down();
    void dialog_listener(const std::string& s);

    void ready() override;

private:
    void show_icon(const std::string& which);
};

}  // namespace mir::game
